#pragma once

#include <array>

#include "engine/instance.h"

namespace racers {

// A corner turns a racer coming in through one open side out through the
// other: two incoming headings, each with its outgoing heading.
struct CornerShape {
  const char* kind;
  int inA, outA, inB, outB;
};

inline constexpr std::array<CornerShape, 4> kCorners{{
    {"obj_Corner_DownRight", 2, 1, 3, 4},
    {"obj_Corner_DownLeft", 3, 2, 4, 1},
    {"obj_Corner_UpRight", 1, 4, 2, 3},
    {"obj_Corner_UpLeft", 1, 2, 4, 3},
}};

// The corner kinds hold nothing: the racer turns in its own handler.
class ObjCornerDownRight : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Corner_DownRight";
};
class ObjCornerDownLeft : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Corner_DownLeft";
};
class ObjCornerUpRight : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Corner_UpRight";
};
class ObjCornerUpLeft : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Corner_UpLeft";
};

}  // namespace racers
