/*
 * Assembles a complete engine runtime on null devices and starts it in a generated room, ready for
 * callers to step with runtime->runFrame(). Two collision rules, one for each side of a racer and
 * marker pair, do nothing but count contacts. The seed and frame time are fixed, and `everyPair`
 * sets the option that chooses how pairs are found.
 */
#pragma once

// A synthetic large maze: eight racers running along their rows through
// 5,000 hidden markers that they collide with, the markers' rules pointing
// back at the racers. Its frame is the yardstick the benchmarks measure
// against.

#include <filesystem>
#include <memory>

#include "engine/null_platform.h"
#include "engine/runtime.h"

namespace bench {

constexpr int kColumns = 100, kRows = 50, kSpacing = 48, kRacers = 8;
constexpr double kRoomWidth = kColumns * kSpacing, kRoomHeight = kRows * kSpacing;

// Runs along its row and comes back in at the left edge.
class Racer : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Bola";
  void step() override {
    // Subtracting keeps the overshoot: 4802 becomes 2, so the wrap does not shift the racer's
    // spacing of steps.
    if (x > kRoomWidth) x -= kRoomWidth;
  }
  void meetMarker(engine::Instance&) { ++contacts; }
  // A running total over all frames; divide by the frames run to get a rate.
  long contacts = 0;
};

class Marker : public engine::Instance {
 public:
  void meetRacer(engine::Instance&) { ++contacts; }
  long contacts = 0;
};

struct MazeScene {
  explicit MazeScene(bool everyPair)
      : ini(std::filesystem::temp_directory_path() / "pardelume-bench") {
    sprites.add({"spr_Racer", 24, 24, 1, 12, 12, {0, 0, 24, 24}, 1, {}});
    sprites.add({"spr_Marker", 16, 16, 1, 8, 8, {0, 0, 16, 16}, 1, {}});
    engine::KindOptions racer;
    racer.sprite = "spr_Racer";
    kinds.add<Racer>("obj_Bola", racer);
    engine::KindOptions marker;
    marker.sprite = "spr_Marker";
    marker.visible = false;
    kinds.add<Marker>("obj_Marker", marker);
    kinds.onCollision<Racer>("obj_Bola", "obj_Marker", &Racer::meetMarker);
    kinds.onCollision<Marker>("obj_Marker", "obj_Bola", &Marker::meetRacer);

    engine::RoomData room;
    room.name = "room_Bench";
    room.width = kRoomWidth;
    room.height = kRoomHeight;
    // Racers share a marker row exactly: r = 0 gives y = 168, the y of row 3, and r = 7 gives
    // 2184, that of row 45.
    for (int r = 0; r < kRacers; ++r)
      room.instances.push_back({"obj_Bola", 0, kSpacing * (6.0 * r + 3) + 24, {}});
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kColumns; ++col)
        room.instances.push_back({"obj_Marker", kSpacing * col + 24.0, kSpacing * row + 24.0, {}});
    rooms.add(room);

    engine::RuntimeOptions options;
    options.seed = 1;
    options.fixedFrameMicros = engine::kTickMicros;
    options.testEveryPair = everyPair;
    runtime = std::make_unique<engine::Runtime>(
        kinds, rooms, sprites, ini, engine::Platform{renderer, audio, input, clock}, options);
    runtime->start("room_Bench");
    // Speeds are set on the instances of the started room, so this follows start. At 7 a frame, a
    // lap of 4800 takes about 686 frames.
    for (engine::Instance* inst : runtime->ofKind(runtime->kindId("obj_Bola"))) {
      inst->speed = 7;
      inst->direction = 0;
    }
  }

  engine::KindRegistry kinds;
  engine::RoomLibrary rooms;
  engine::SpriteLibrary sprites;
  engine::IniStore ini;
  engine::NullRenderer renderer;
  engine::NullAudio audio;
  engine::NoEvents input;
  engine::TickClock clock;
  // Declared last, so it is destroyed before the registries and devices it was built from.
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace bench
