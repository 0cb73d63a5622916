#pragma once

#include <string>
#include <string_view>

namespace engine {

// A word from a file or a command line as a message echoes it: in double
// quotes, cut to a few dozen characters, control bytes written as \xNN, so
// that a damaged file or a stray argument cannot flood or garble a terminal.
std::string quoted(std::string_view word);

}  // namespace engine
