#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A field asked for by a name that its instance lacks: a misspelt name in a
// table or a test would otherwise read 0 and write nothing, unnoticed.
class UnknownField : public std::logic_error {
 public:
  UnknownField(std::string_view kind, std::string_view field, int index);
};

// The message that names the kind and the field ("obj_A has no field pos",
// "obj_A has no element 9 of field pos").
std::string unknownFieldMessage(std::string_view kind, std::string_view field, int index);

// Whether an unknown field name throws UnknownField (debug builds, the test
// programs, the room check) or is reported on stderr, once for each name, and
// read as 0, so that a player's game plays on. Set once at the start.
void setUnknownFieldsFatal(bool fatal);
bool unknownFieldsFatal();

// Throws UnknownField or reports it, as the switch above says.
void unknownField(std::string_view kind, std::string_view field, int index);

}  // namespace engine
