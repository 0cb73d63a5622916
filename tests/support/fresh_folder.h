#pragma once

#include <filesystem>
#include <string_view>

namespace testsupport {

// An empty folder of its own for one game in a test (its "info.ini" lives
// there), so that tests running side by side never share a file and none
// touches the player's own settings. Named by `prefix`, the process, the
// running test and a serial number.
std::filesystem::path freshFolder(std::string_view prefix);

}  // namespace testsupport
