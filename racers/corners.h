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

inline constexpr std::array<CornerShape, 4> kCorners{{
    {ObjCornerDownRight::kKind, 2, 1, 3, 4},
    {ObjCornerDownLeft::kKind, 3, 2, 4, 1},
    {ObjCornerUpRight::kKind, 1, 4, 2, 3},
    {ObjCornerUpLeft::kKind, 1, 2, 4, 3},
}};

}  // namespace racers
