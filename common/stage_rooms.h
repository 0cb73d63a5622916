#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// Every stage is a room of its own named after it, room_<code>_<NN>: the
// league's code and the stage number in two digits (room_Ini_01 is Initial 1).
struct StageId {
  int league = 0, stage = 0;
};

// The room of league 1 to 8, stage 1 to 10.
std::string stageRoom(StageId id);
// The league and stage of a stage room's name; nothing for any other room.
std::optional<StageId> stageOfRoom(std::string_view room);

// What a room plays: a stage room its own league and stage, whatever
// "choice" and "fase" hold (another copy of the game may have entered another
// stage since this room was entered); any other room `stored`.
StageId stagePlayedIn(std::string_view room, StageId stored);

}  // namespace common
