#pragma once

#include <array>

#include "engine/instance.h"

namespace racers {

// A fork kind: the exits it can send a racer to (bits), and how it sets the
// racer's sprite angle on the way out. The general fork sets the exit's own
// angle when the racer goes straight on; a T-fork sets a fixed angle when the
// racer leaves by either exit of its through pair and leaves it otherwise.
struct ForkShape {
  const char* kind;
  int exits;  // 15 for the general fork
  bool general;
  int third;      // T-fork: the exit opposite the missing one
  double tAngle;  // T-fork: angle on leaving by the through pair
};

// The fork kinds hold nothing: the racer decides in its own handler.
class ObjFork : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Fork";
};
class ObjForkNoLeft : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Fork_NoLeft";
};
class ObjForkNoRight : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Fork_NoRight";
};
class ObjForkNoUp : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Fork_NoUp";
};
class ObjForkNoDown : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Fork_NoDown";
};

inline constexpr std::array<ForkShape, 5> kForks{{
    {ObjFork::kKind, 15, true, 0, 0},
    {ObjForkNoLeft::kKind, 1 | 4 | 8, false, 4, 90},
    {ObjForkNoRight::kKind, 1 | 2 | 4, false, 2, 270},
    {ObjForkNoUp::kKind, 1 | 2 | 8, false, 1, 0},
    {ObjForkNoDown::kKind, 2 | 4 | 8, false, 3, 180},
}};

}  // namespace racers
