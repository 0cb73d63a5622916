#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A kind or field asked for by a name that the game lacks: a misspelt name in
// a table or a test would otherwise read 0 and write nothing, unnoticed.
class UnknownName : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A field that its instance lacks ("obj_A has no field pos").
class UnknownField : public UnknownName {
 public:
  UnknownField(std::string_view kind, std::string_view field, int index);
};

// A kind that was never registered ("no kind obj_Nope is registered").
class UnknownKind : public UnknownName {
 public:
  explicit UnknownKind(std::string_view kind);
};

// The message that names the kind and the field ("obj_A has no field pos",
// "obj_A has no element 9 of field pos").
std::string unknownFieldMessage(std::string_view kind, std::string_view field, int index);
std::string unknownKindMessage(std::string_view kind);

// Whether an unknown name throws (debug builds, the test programs, the room
// check) or is reported on stderr and read as 0, so that a player's game
// plays on. Set once at the start.
void setUnknownFieldsFatal(bool fatal);
bool unknownFieldsFatal();

// The unknown names one runtime has met: each is thrown or said, as the switch
// above says, and said once, not thirty times a second, when read every frame.
class NameReports {
 public:
  void unknownField(std::string_view kind, std::string_view field, int index);
  void unknownKind(std::string_view kind);

 private:
  void say(std::string message);

  std::set<std::string> said_;
};

}  // namespace engine
