#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Why the image file must not be decoded: a PNG whose header claims more
// pixels than any sprite strip of the game has, which the decoder would try to
// allocate whole. Nothing for any other file; the decoder judges those.
std::optional<std::string> oversizedImage(const std::filesystem::path& file);

}  // namespace platform
