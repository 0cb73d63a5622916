#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A word from a file or a command line as a message echoes it: in double
// quotes, cut to `most` bytes, control bytes (C0, DEL and C1, whether raw or
// written in UTF-8) as \xNN, so that a damaged file or a stray argument cannot
// flood or garble a terminal.
std::string quoted(std::string_view word, std::size_t most = 40);

// A path the same way, cut only where it is longer than any real one.
std::string quotedPath(const std::filesystem::path& path);

}  // namespace engine
