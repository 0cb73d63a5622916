#include "devices/obj_morte.h"

#include <gtest/gtest.h>

#include <string>

#include "race/obj_chegada.h"
#include "racers/stage_kinds.h"
#include "tests/devices/device_world.h"

namespace devices {
namespace {

using testing::DeviceWorld;
using testing::kBlue;
using testing::kRed;
using testing::NamedFields;
using testing::place;

constexpr const char* kSquare = ObjMorte::kKind;
constexpr const char* kController = race::ObjChegada::kKind;

// Red and blue far from two death squares; the race controller beyond them.
DeviceWorld race(std::map<std::string, std::string> controller = {}) {
  controller.emplace("currentTime", "42");
  return DeviceWorld({}, {place(kRed, 700, 100), place(kBlue, 700, 300),
                          place(kController, 1100, 600, std::move(controller)),
                          place(kSquare, 100, 100), place(kSquare, 300, 100)});
}

// Puts a racer on a death square for the next frame.
void onto(DeviceWorld& w, const char* racer, int square) {
  const engine::Instance& s = w.of(kSquare, square);
  w.of(racer).setPosition(s.x, s.y);
}

TEST(ObjMorte, DeathsTakePlacesFromEightDownward) {
  DeviceWorld w = race();
  onto(w, kBlue, 1);
  w.frames(1);
  onto(w, kRed, 0);
  w.frames(1);
  EXPECT_EQ(w.get(kBlue, "colocacao"), 8);
  EXPECT_EQ(w.get(kRed, "colocacao"), 7);
  EXPECT_EQ(w.get(kSquare, "mortos", 0), 2);
  EXPECT_EQ(w.get(kSquare, "mortos", 1), 2);
  const engine::Instance& red = w.of(kRed);
  EXPECT_DOUBLE_EQ(red.x, ObjMorte::kParkX);
  EXPECT_DOUBLE_EQ(red.y, ObjMorte::kParkY);
  EXPECT_DOUBLE_EQ(red.speed, 0);
}

TEST(ObjMorte, EntersTheResultsAsDead) {
  DeviceWorld w = race({{"manChoice", "1"}});
  onto(w, kRed, 0);
  w.frames(1);
  NamedFields c = w.fields(kController);
  EXPECT_EQ(c.at("img", 8), 80);
  EXPECT_EQ(c.at("time", 8), 42);
  EXPECT_EQ(c.at("dead", 8), 1);
  EXPECT_EQ(c.at("dead", 1), 0);
  EXPECT_EQ(c.get("statRED"), 1);
  EXPECT_EQ(c.get("statBLU"), 0);
  EXPECT_EQ(c.get("statESC"), 1);
  EXPECT_EQ(c.get("fuxico"), 1);
}

TEST(ObjMorte, LowersTheWinningPlaceDownToOne) {
  const struct { int before, after; } cases[] = {{8, 7}, {2, 1}, {1, 1}};
  for (const auto& c : cases) {
    DeviceWorld w = race({{"vencedor", std::to_string(c.before)}});
    onto(w, kRed, 0);
    w.frames(1);
    EXPECT_EQ(w.get(kController, "vencedor"), c.after) << "from " << c.before;
  }
}

// The race ends once every racer present is out, however many there are.
TEST(ObjMorte, TheLastRacerOutDyingEndsTheRace) {
  DeviceWorld w = race();
  onto(w, kRed, 0);
  w.frames(1);
  EXPECT_EQ(w.get(kController, "fim"), 0);
  onto(w, kBlue, 0);
  w.frames(2);
  EXPECT_EQ(w.get(kController, "fuxico"), 2);
  EXPECT_EQ(w.get(kController, "fim"), 1);
}

// Two racers, the last arrival wins: red arrives first, then blue dies and
// the winning place falls onto red's, so the bet on red is won at the end.
TEST(ObjMorte, ADeathCanHandTheWinningPlaceToAnArrivedRacer) {
  DeviceWorld w = race({{"vencedor", "2"}, {"manChoice", "1"}, {"bolaEscolhida", "11"}});
  const engine::Instance& line = w.of(kController);
  w.of(kRed).setPosition(line.x, line.y);
  w.frames(1);
  ASSERT_EQ(w.get(kRed, "colocacao"), 1);
  EXPECT_EQ(w.get(kController, "vitoria"), 0);
  onto(w, kBlue, 0);
  w.frames(2);
  EXPECT_EQ(w.get(kController, "vencedor"), 1);
  EXPECT_EQ(w.get(kController, "fim"), 1);
  EXPECT_EQ(w.get(kController, "vitoria"), 1);
}

TEST(ObjMorte, AViewOnTheDeadRacerMovesOn) {
  const struct {
    const char* followed;
    int chosen;  // colour index of the bet
    const char* after;
  } cases[] = {
      {kRed, 2, kBlue},              // to the chosen racer, alive
      {kRed, 1, racers::kGOD.name},  // the chosen racer died: to the camera square
      {kBlue, 2, kBlue},             // a view on another racer stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.followed << " chosen " << c.chosen);
    DeviceWorld w = race({{"manChoice", std::to_string(c.chosen)},
                          {"bolaEscolhida", std::to_string(10 + c.chosen)}});
    w.rt().setCameraTarget(w.of(c.followed));
    onto(w, kRed, 0);
    w.frames(1);
    EXPECT_EQ(w.rt().cameraTarget().kind, w.rt().kindId(c.after));
  }
}

}  // namespace
}  // namespace devices
