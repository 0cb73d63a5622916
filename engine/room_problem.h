#pragma once

#include <string>
#include <utility>

namespace engine {

// What keeps a room from being built as it stands: the room is not there, its
// file cannot be read, or it needs a kind or a sprite that the game or its
// data lacks.
struct RoomProblem {
  enum class What { NoRoom, Unreadable, UnknownKind, UnknownFollowedKind, MissingSprite };
  RoomProblem(What what, std::string room, std::string kind = {}, std::string sprite = {},
              std::string reason = {})
      : what(what),
        room(std::move(room)),
        kind(std::move(kind)),
        sprite(std::move(sprite)),
        reason(std::move(reason)) {}

  What what;
  std::string room;
  std::string kind;    // the unknown kind, or the kind that needs the sprite
  std::string sprite;  // the sprite that the data lacks
  std::string reason;  // why the file cannot be read

  // In the names of the data, for whoever builds rooms (the room check).
  std::string technical() const;
  // What is missing, in words a player can act on: a clause that follows
  // "... cannot be shown: ".
  std::string plain() const;
};

// The advice that follows every plain problem.
inline constexpr const char* kIncompleteData =
    "The game's data is incomplete: reinstall or rebuild the game.";

}  // namespace engine
