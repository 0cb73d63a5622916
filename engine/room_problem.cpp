/*
 * Words a RoomProblem in two ways, one for people who build rooms and one for players, by
 * switching on `what` and filling in the fields that case uses.
 */
#include "engine/room_problem.h"

namespace engine {

std::string RoomProblem::technical() const {
  switch (what) {
    case What::NoRoom:
      return "there is no room " + room;
    case What::Unreadable:
      return reason;
    case What::UnknownKind:
      return "room " + room + ": unknown kind " + kind;
    case What::UnknownFollowedKind:
      return "room " + room + " follows unknown kind " + kind;
    case What::MissingSprite:
      return "room " + room + ": " + kind + " needs sprite " + sprite +
             ", which the sprite manifests lack";
  }
  // Reached only if `what` holds none of the enumerators. A new enumerator needs a case in both
  // functions, or its message is just the reason, which may be empty.
  return reason;
}

std::string RoomProblem::plain() const {
  switch (what) {
    case What::NoRoom:
      return "the game's data lacks its room, " + room;
    case What::Unreadable:
      return "the file of its room, " + room + ", cannot be read (" + reason + ")";
    case What::UnknownKind:
    case What::UnknownFollowedKind:
      return "its room, " + room + ", needs " + kind + ", which this version of the game lacks";
    case What::MissingSprite:
      return "the game's data lacks the image " + sprite + ", which it shows";
  }
  return reason;
}

}  // namespace engine
