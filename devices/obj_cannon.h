#pragma once

#include <array>

#include "engine/instance.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"

namespace devices {

// The rotating elbow: one entry side and three exits, one open at a time.
// Each racer it serves leaves by the open exit, and the exit then turns one
// step in the elbow's sense, so racers are spread over the exits in order of
// arrival. The exit chosen by a service opens at the next step: racers served
// in one frame share an exit.
class ObjCannon : public engine::Instance {
 public:
  static constexpr const char* kKind = racers::kCannon.name;
  static constexpr const char* kSprite = "spr_Cannon";
  // Rows held by every elbow, indexed by elbow number (slot 0 unused).
  static constexpr int kRows = 16;

  void create() override;
  void step() override;
  void draw() override;
  void fields(engine::Fields& f) override;

  void touch(racers::ObjBola& racer);

  int ID = 0;
  // The league object writes row k of these to every elbow; elbow k reads its
  // own row only.
  std::array<int, kRows> mode{};   // entry side, never an exit; 0 no row
  std::array<int, kRows> caso{};   // current exit
  std::array<int, kRows> mais{};   // 1: the exit turns to the next higher code
  std::array<int, kRows> menos{};  // 1: the exit turns to the next lower code
  std::array<int, kRows> luta{};   // exit queued by the last service

 private:
  bool hasRow() const { return ID >= 1 && ID < kRows; }
  void serve(racers::ObjBola& racer, bool upward);
};

}  // namespace devices
