// Every stage room as the selection screen enters it, held against its
// league's table and its maze: the race rules, the racers' draws and the
// attributes left at their defaults, the settings on every device, the exits
// of every elbow, and the pop-up with its pages and tutorial flag. What each
// stage should hold is read from the table and the maze, never restated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/colours.h"
#include "common/leagues.h"
#include "common/learning.h"
#include "devices/elbow_rules.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "frontend/leagues.h"
#include "leagues/average_table.h"
#include "leagues/intermediate_table.h"
#include "leagues/league_tables.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/league_world.h"
#include "tests/leagues/random_dice.h"
#include "tests/leagues/stage_facts.h"

namespace leagues::testing {
namespace {

using A = Attribute;
using racers::kA, racers::kCannon, racers::kChegada, racers::kPista;

struct StageCase : StageOf {
  const LeagueTable& table() const { return *leagueTable(league); }
  const StageTable& row() const { return *table().stage(stage); }
  int pages() const { return row().popUp ? row().popUp->pageCount() : 0; }
  StageOf of() const { return *this; }
};
void PrintTo(const StageCase& c, std::ostream* os) {
  *os << frontend::stageRoom(c.league, c.stage);
}

template <typename Keep>
std::vector<StageCase> stages(Keep keep) {
  std::vector<StageCase> out;
  for (const StageOf& s : everyStage())
    if (StageCase c{s}; keep(c)) out.push_back(c);
  return out;
}
std::vector<StageCase> everyStageCase() {
  return stages([](const StageCase&) { return true; });
}

const ByStage caseName;

const std::string kController(kChegada.name);
const std::string kRed(common::colour(1).object);

std::string racerKind(int colour) {
  return std::string(common::colour(colour).object);
}
std::string attributeField(A a) {
  return std::string(common::fieldOf(a));
}

class StageSettings : public ::testing::TestWithParam<StageCase> {};

// The room's league stands whatever league "info.ini" named; the rules are
// the table's, the start heading and racer count the maze's.
TEST_P(StageSettings, RaceRulesAreTheTablesAndTheMazes) {
  const StageCase& c = GetParam();
  const mazes::Maze maze = stageMaze(c.league, c.stage);
  const StageRules& rules = c.row().rules;
  std::vector<int> named{c.league};
  for (int other : {kIntermediateLeague, kAverageLeague})
    if (other != c.league) named.push_back(other);
  for (int choice : named) {
    SCOPED_TRACE("info.ini names league " + std::to_string(choice));
    LeagueWorld w(c.of(), {{"msgs", 1}, {"choice", choice}});
    for (int frame = 0; frame <= 1; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      EXPECT_EQ(w.get(kController, "choice"), c.league);
      EXPECT_EQ(w.get(std::string(racers::kAttributeLevel.kind.name), racers::kAttributeLevel.name),
                rules.complex);
      EXPECT_EQ(w.get(std::string(racers::kStartHeading.kind.name), racers::kStartHeading.name),
                maze.startHeading);
      EXPECT_EQ(w.get(kController, "vencedor"), rules.vencedor);
      EXPECT_EQ(w.get(kController, "decide"), rules.decide);
      EXPECT_EQ(w.get(kController, "decidePoints"), rules.decidePoints);
      EXPECT_EQ(w.get(kController, "cont"), maze.racers);
      EXPECT_EQ(w.league().fase, c.stage);
      EXPECT_EQ(w.league().kindName(), common::leagueOf(c.league)->object);
      w.frames(1);
    }
  }
}

// Each racer of the room holds the table's draw for the seed; an attribute
// above the stage's level keeps its default, one in play is drawn, and the
// learning threshold follows intelligence only in a league with the limit
// pass, before the start as at the build.
TEST_P(StageSettings, RacersHoldTheirDrawsAndTheDefaultsAboveTheLevel) {
  const StageCase& c = GetParam();
  const int racers = stageMaze(c.league, c.stage).racers;
  const int level = c.row().rules.complex;
  for (std::uint64_t seed : {1u, 2u, 3u, 7u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<RacerDraw> drawn = drawWithSeed(c.table(), c.stage, seed);
    ASSERT_EQ(static_cast<int>(drawn.size()), racers);
    LeagueWorld w(c.of(), {{"msgs", 1}}, {}, seed);
    for (int frame : {0, 30}) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      for (int k = 1; k <= racers; ++k) {
        const std::string racer = racerKind(k);
        SCOPED_TRACE(racer);
        for (A a : common::kAttributes)
          EXPECT_EQ(w.get(racer, attributeField(a)), drawn[k - 1].get(a)) << attributeField(a);
        EXPECT_GT(w.get(racer, attributeField(A::Speed)), 0);
        if (level >= kFocusLevel) {
          EXPECT_GE(w.get(racer, attributeField(A::Focus)), 1);
        }
        if (level < kAttractionLevel) {
          EXPECT_EQ(w.get(racer, attributeField(A::Attraction)), 10);
        }
        if (level < kCautionLevel) {
          EXPECT_EQ(w.get(racer, attributeField(A::Caution)), 0);
        } else {
          EXPECT_GE(w.get(racer, attributeField(A::Caution)), 1);
        }
        const int intelligence = static_cast<int>(w.get(racer, attributeField(A::Intelligence)));
        if (level < kIntelligenceLevel) {
          EXPECT_EQ(intelligence, 0);
        } else {
          EXPECT_GE(intelligence, 1);
          EXPECT_LE(intelligence, 5);
        }
        const int limit = c.table().limitPass && level >= kIntelligenceLevel
                              ? common::learningLimit(intelligence)
                              : 0;
        EXPECT_EQ(w.get(racer, "limit"), limit);
      }
      for (int k = racers + 1; k <= common::kColourCount; ++k)
        EXPECT_EQ(w.rt().first(racerKind(k)), nullptr) << racerKind(k);
      w.frames(frame == 0 ? 30 : 0);
    }
  }
}

// Crossings come with caution and hold the maze's respawn point, its marker
// 6 pixels up and left unless the maze places it; each elbow holds every row
// of the table, its way in the maze's, and no row beyond; every teleport
// entrance holds the table's heading, and there is none where it writes none.
TEST_P(StageSettings, EveryDeviceHoldsTheStagesSettings) {
  const StageCase& c = GetParam();
  const StageTable& row = c.row();
  const mazes::Maze maze = stageMaze(c.league, c.stage);
  const std::vector<int> ways = elbowWaysIn(maze);
  LeagueWorld w(c.of(), {{"msgs", 1}});
  for (int frame = 0; frame <= 1; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const std::vector<engine::Instance*> crossings = all(w.rt(), kPista.name);
    EXPECT_EQ(!crossings.empty(), row.rules.complex >= kCautionLevel)
        << "crossings come with caution";
    if (!crossings.empty()) {
      ASSERT_TRUE(maze.respawnPoint) << "a crossing in a stage without a respawn point";
      const auto [x, y] = *maze.respawnPoint;
      const auto [markerX, markerY] = maze.respawnMarker.value_or(std::pair{x - 6, y - 6});
      for (engine::Instance* p : crossings) {
        EXPECT_EQ(field(p, racers::kRespawnX.name), x);
        EXPECT_EQ(field(p, racers::kRespawnY.name), y);
        EXPECT_EQ(field(p, racers::kRespawnHeading.name), maze.respawnHeading);
        EXPECT_EQ(field(p, racers::kRespawnMarkerX.name), markerX);
        EXPECT_EQ(field(p, racers::kRespawnMarkerY.name), markerY);
      }
    }

    const std::vector<engine::Instance*> elbows = all(w.rt(), kCannon.name);
    ASSERT_EQ(elbows.size(), row.elbows.size()) << "one elbow for each row the table writes";
    ASSERT_EQ(ways.size(), row.elbows.size());
    const int rows = static_cast<int>(row.elbows.size());
    for (engine::Instance* e : elbows) {
      for (int k = 1; k <= rows; ++k) {
        const leagues::ElbowRow& r = row.elbows[k - 1];
        const bool up = r.turn == Turn::Up;
        EXPECT_EQ(field(e, racers::kElbowWayIn.name, k), ways[k - 1]) << "row " << k;
        EXPECT_EQ(field(e, "caso", k), r.caso) << "row " << k;
        EXPECT_EQ(field(e, "mais", k), up ? 1 : 0) << "row " << k;
        EXPECT_EQ(field(e, "menos", k), up ? 0 : 1) << "row " << k;
      }
      EXPECT_EQ(field(e, racers::kElbowWayIn.name, rows + 1), 0) << "no row beyond the table's";
    }

    const std::vector<engine::Instance*> entrances = all(w.rt(), kA.name);
    EXPECT_EQ(entrances.empty(), row.teleportHeading == 0)
        << "teleport entrances only where the table writes a heading";
    for (engine::Instance* a : entrances)
      EXPECT_EQ(field(a, racers::kTeleportHeading.name), row.teleportHeading);
    w.frames(1);
  }
}

// The tutorial flag alone decides whether the pop-up opens: the table's page
// count stands either way and no race rule differs. A stage without one keeps
// every pop-up flag down, and only a league with pop-ups holds a page count.
TEST_P(StageSettings, PopUpOpensOnlyWithTheFlagClearAndChangesNothingElse) {
  const StageCase& c = GetParam();
  const int pages = c.pages();
  LeagueWorld clear(c.of(), {{"msgs", 0}});
  LeagueWorld set(c.of(), {{"msgs", 1}});
  EXPECT_EQ(clear.league().popUpState().post, pages > 0 ? 1 : 0);
  EXPECT_EQ(clear.league().popUpState().limite, pages);
  EXPECT_EQ(clear.league().text.empty(), pages == 0);
  EXPECT_EQ(set.league().popUpState().post, 0) << "the flag is set: no pop-up";
  EXPECT_EQ(set.league().popUpState().limite, pages);
  EXPECT_EQ(set.league().text, "");
  for (const char* f : {racers::kAttributeLevel.name, racers::kStartHeading.name, "vencedor",
                        "decide", "decidePoints"})
    EXPECT_EQ(clear.get(kController, f), set.get(kController, f)) << f;

  const std::string object(common::leagueOf(c.league)->object);
  EXPECT_EQ(engine::readNumber(*clear.rt().first(object), "limite").has_value(),
            c.table().hasPopUps())
      << "a page count only in a league with pop-ups";
  if (pages == 0) {
    clear.frames(2);
    EXPECT_EQ(clear.league().popUpState().post, 0);
    EXPECT_EQ(clear.get(object, "post"), 0);
    EXPECT_EQ(clear.get(kController, "post"), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageSettings, ::testing::ValuesIn(everyStageCase()), caseName);

// The exits an elbow hands to racers arriving one after another, by its rule:
// the first is the table's, each next one the next side in the table's sense,
// wrapping round and passing over the way in.
std::vector<int> exitsInTurn(const leagues::ElbowRow& row, int wayIn, int arrivals) {
  std::vector<int> exits;
  int exit = row.caso;
  for (int n = 0; n < arrivals; ++n) {
    exits.push_back(exit);
    do {
      exit = row.turn == Turn::Up ? exit % 4 + 1 : (exit + 2) % 4 + 1;
    } while (exit == wayIn);
  }
  return exits;
}

TEST(ElbowExitsInTurn, FollowTheSenseWrapAndPassOverTheWayIn) {
  EXPECT_EQ(exitsInTurn({2, Turn::Down}, 1, 5), (std::vector<int>{2, 4, 3, 2, 4}));
  EXPECT_EQ(exitsInTurn({4, Turn::Up}, 1, 4), (std::vector<int>{4, 2, 3, 4}));
  EXPECT_EQ(exitsInTurn({3, Turn::Down}, 2, 5), (std::vector<int>{3, 1, 4, 3, 1}));
  EXPECT_EQ(exitsInTurn({1, Turn::Up}, 2, 4), (std::vector<int>{1, 3, 4, 1}));
}

// Every exit comes round at least once more than the three an elbow has.
constexpr int kArrivals = 5;

class StageElbows : public ::testing::TestWithParam<StageCase> {};

// Racers reach each elbow of the room one frame after another, coming in
// through its way in, and leave by its exits in turn.
TEST_P(StageElbows, HandOutTheirExitsInOrderOfArrival) {
  const StageCase& c = GetParam();
  LeagueWorld w(c.of(), {{"msgs", 1}});
  w.frames(1);
  const std::vector<engine::Instance*> elbows = all(w.rt(), kCannon.name);
  ASSERT_EQ(elbows.size(), c.row().elbows.size());
  const std::vector<int> ways = elbowWaysIn(stageMaze(c.league, c.stage));
  ASSERT_EQ(ways.size(), elbows.size());
  engine::Instance& racer = *all(w.rt(), kRed).at(0);
  const engine::KindFields red(w.rt(), kRed);
  for (std::size_t k = 0; k < elbows.size(); ++k) {
    const std::vector<int> exits = exitsInTurn(c.row().elbows[k], ways[k], kArrivals);
    for (std::size_t n = 0; n < exits.size(); ++n) {
      racer.setPosition(elbows[k]->x, elbows[k]->y);
      red.set("manColision", 0);
      red.set("test", 0);
      red.set("pos", devices::oppositeSide(ways[k]));
      w.frames(1);
      EXPECT_EQ(red.get("pos"), exits[n]) << "elbow " << k + 1 << ", racer " << n + 1;
      EXPECT_NE(red.get("pos"), ways[k]) << "the way in is never an exit";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageElbows, ::testing::ValuesIn(stages([](const StageCase& c) {
                           return !c.row().elbows.empty();
                         })),
                         caseName);

// Page 1 at once while the flag is clear; the flag is saved as the last page
// shows, by a press or Enter alike, and the next turn closes the pop-up.
void expectPagesTurn(const StageCase& c, const std::vector<app::ScriptEvent>& turns,
                     int framesPerTurn) {
  const int pages = c.pages();
  LeagueWorld w(c.of(), {{"msgs", 0}}, turns);
  const PopUpState& p = w.league().popUpState();
  EXPECT_EQ(p.post, 1);
  EXPECT_EQ(p.message, 1);
  EXPECT_FALSE(w.league().text.empty());
  EXPECT_EQ(w.file("msgs"), pages == 1 ? 1 : 0) << "a one-page pop-up is read at once";
  for (int page = 2; page <= pages; ++page) {
    w.frames(framesPerTurn);
    EXPECT_EQ(p.message, page);
    EXPECT_EQ(w.file("msgs"), page == pages ? 1 : 0) << "page " << page;
    EXPECT_EQ(w.get(kController, "msgs"), page == pages ? 1 : 0) << "page " << page;
  }
  w.frames(framesPerTurn);
  EXPECT_EQ(p.post, 0) << "the turn after the last page closes it";
  EXPECT_EQ(w.file("msgs"), 1);
}

class StagePopUp : public ::testing::TestWithParam<StageCase> {};

TEST_P(StagePopUp, PagesTurnByPressThenEnterEveryOtherFrame) {
  expectPagesTurn(GetParam(), mixedTurns(GetParam().pages()), 2);
}

TEST_P(StagePopUp, PagesTurnByEnterThenPressEveryThirdFrame) {
  std::vector<app::ScriptEvent> turns;
  for (int t = 0; t < GetParam().pages(); ++t) {
    const long frame = 3 + 3 * t;
    if (t % 2 == 0) {
      turns.push_back(app::ScriptEvent::keyPress(frame, engine::Key::Enter));
    } else {
      turns.push_back(app::ScriptEvent::press(frame, kEmptyScreen.x, kEmptyScreen.y));
      turns.push_back(app::ScriptEvent::release(frame + 1));
    }
  }
  expectPagesTurn(GetParam(), turns, 3);
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePopUp, ::testing::ValuesIn(stages([](const StageCase& c) {
                           return c.pages() > 0;
                         })),
                         caseName);

// The leagues whose pages are held to a length, in code points.
const std::map<int, std::size_t> kMostCodePointsOfAPage{{kIntermediateLeague, 122},
                                                        {kAverageLeague, 70}};

std::size_t codePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

class StagePageLength : public ::testing::TestWithParam<StageCase> {};

TEST_P(StagePageLength, EveryPageKeepsToItsLeaguesLengthInBothLanguages) {
  const StageCase& c = GetParam();
  const std::size_t limit = kMostCodePointsOfAPage.at(c.league);
  const PopUp& p = *c.row().popUp;
  for (int page = 1; page <= p.pageCount(); ++page) {
    for (auto lang : {common::Language::Portuguese, common::Language::English}) {
      const std::string_view text = p.text(page, lang, PagerPath::Press);
      EXPECT_FALSE(text.empty()) << "page " << page;
      EXPECT_LE(codePoints(text), limit) << "page " << page << ": " << text;
      EXPECT_EQ(p.text(page, lang, PagerPath::Enter), text) << "one text for both paths";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePageLength,
                         ::testing::ValuesIn(stages([](const StageCase& c) {
                           return c.pages() > 0 && kMostCodePointsOfAPage.contains(c.league);
                         })),
                         caseName);

// A stage number outside 1 to 10 builds stage 1's room but draws nothing,
// writes no rule or device and paints no picture: the maze's start heading
// and ways in stand.
class OutsideTheLeague : public ::testing::TestWithParam<int> {};

TEST_P(OutsideTheLeague, AStageNumberOutsideItSetsNothingAndDrawsNoPicture) {
  const int league = GetParam();
  const mazes::Maze first = stageMaze(league, 1);
  const StageTable& firstRow = *leagueTable(league)->stage(1);
  for (int fase : {0, 11, -3}) {
    SCOPED_TRACE("stage " + std::to_string(fase));
    LeagueWorld w(StageOf{league, fase}, {{"msgs", 0}});
    EXPECT_EQ(w.get(kController, "choice"), league);
    EXPECT_EQ(w.get(kController, racers::kAttributeLevel.name), kLuckLevel);
    EXPECT_EQ(w.get(kController, "decide"), 0);
    EXPECT_EQ(w.league().popUpState().post, 0);
    w.frames(1);
    EXPECT_EQ(w.get(kController, racers::kAttributeLevel.name), kLuckLevel);
    EXPECT_EQ(w.get(kController, racers::kStartHeading.name), first.startHeading);
    EXPECT_EQ(w.get(kController, "decide"), 0);
    EXPECT_EQ(w.get(kController, "decidePoints"), 0);
    EXPECT_EQ(w.get(kRed, attributeField(A::Speed)), 0);
    const std::vector<engine::Instance*> entrances = all(w.rt(), kA.name);
    EXPECT_EQ(entrances.empty(), firstRow.teleportHeading == 0) << "the maze's entrances stand";
    for (engine::Instance* a : entrances) EXPECT_EQ(field(a, racers::kTeleportHeading.name), 0);
    const std::vector<int> ways = elbowWaysIn(first);
    const std::vector<engine::Instance*> elbows = all(w.rt(), kCannon.name);
    ASSERT_EQ(elbows.size(), ways.size()) << "the maze's elbows stand";
    for (engine::Instance* e : elbows) {
      EXPECT_EQ(field(e, "caso", 1), 0);
      EXPECT_EQ(field(e, racers::kElbowWayIn.name, 1), ways.at(0)) << "the maze's way in stands";
      EXPECT_NE(field(e, racers::kElbowWayIn.name, 1), 0);
    }
    EXPECT_EQ(w.league().popUpState().post, 0);
    for (const engine::DrawCall& d : w.game().lastDraws())
      EXPECT_EQ(d.sprite.find("_Lab_"), std::string::npos) << d.sprite;
  }
}

INSTANTIATE_TEST_SUITE_P(Leagues, OutsideTheLeague, ::testing::Range(1, common::kLeagueCount + 1),
                         [](const auto& info) {
                           return std::string(common::leagueOf(info.param)->code);
                         });

}  // namespace
}  // namespace leagues::testing
