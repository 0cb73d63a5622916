// Motion follows the frame time: speeds are pixels per tick of 1/30 s.
#include <gtest/gtest.h>

#include "devices/teleport.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "mazes/check/probe_world.h"
#include "racers/obj_bola.h"
#include "racers/register.h"
#include "racers/stage_kinds.h"

namespace {

// Just the race controller's fields the racers read.
class FixtureRace : public engine::Instance {
 public:
  // Binds the members to the names under which other instances look the fields up.
  void fields(engine::Fields& f) override {
    f(racers::kRaceStart.name, start);
    f(racers::kAttributeLevel.name, complex);
  }
  // With start at 1 from the outset, the test can run frames without a release step.
  double start = 1, complex = 1;
};

TEST(Tick, AtSixtyFramesASecondARacerMovesHalfItsSpeedPerFrameUnlessHeldAtItsLastSpeed) {
  engine::KindRegistry kinds;
  racers::registerKinds(kinds);
  devices::registerTeleport(kinds);
  // Registered under the controller's own kind name, so the room's entry for it creates this small
  // instance.
  kinds.addKind(racers::kChegada.name, {}, [] { return std::make_unique<FixtureRace>(); });
  engine::SpriteLibrary sprites;
  mazes::check::addProbeSprites(sprites);
  engine::RoomLibrary rooms;
  engine::RoomData room;
  room.name = "room_Tick";
  // Both racers start at x = 100 on separate rows, so their x positions compare directly.
  room.instances = {{"obj_BolaVermelha", 100, 100, {}},
                    {"obj_BolaAzul", 100, 200, {}},
                    {racers::kChegada.name, 0, 0, {}}};
  rooms.add(room);
  engine::IniStore ini(std::filesystem::temp_directory_path() / "pardelume-tick-test");
  engine::NullRenderer renderer;
  engine::NullAudio audio;
  engine::NoEvents events;
  engine::TickClock clock;
  engine::RuntimeOptions options;
  // Half a tick per frame makes two frames one tick of 1/30 s.
  options.fixedFrameMicros = engine::kTickMicros / 2;
  engine::Runtime rt(kinds, rooms, sprites, ini, {renderer, audio, events, clock}, options);
  rt.start("room_Tick");
  auto& running = static_cast<racers::ObjBola&>(*rt.first("obj_BolaVermelha"));
  auto& looking = static_cast<racers::ObjBola&>(*rt.first("obj_BolaAzul"));
  for (racers::ObjBola* r : {&running, &looking}) {
    r->manSpeed = 6;
    r->head(4);  // unscaled, as a cell heads it
  }
  looking.stop = 1;  // a painting's roll was taken
  rt.runFrame();
  // A speed of 6 over half a tick adds 3, so x goes from 100 to 103, then 106.
  EXPECT_EQ(running.x, 103);
  // With stop set, the full 6 is added each frame, unscaled by the frame time: 106, then 112.
  EXPECT_EQ(looking.x, 106);
  rt.runFrame();
  EXPECT_EQ(running.x, 106);
  EXPECT_EQ(looking.x, 112);
}

}  // namespace
