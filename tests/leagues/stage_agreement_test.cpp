// Every stage room of the game agrees with its league's tables, and a room
// that breaks a rule is caught with the rule and the stage named.
#include <gtest/gtest.h>

#include <fstream>

#include "common/colours.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/stage_facts.h"
#include "tests/support/fresh_folder.h"

namespace leagues::testing {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The parameter is a room's name, such as "room_Ini_01".
class StageAgreement : public ::testing::TestWithParam<std::string> {};

TEST_P(StageAgreement, RoomAndLeagueTablesAgree) {
  const std::vector<std::string> faults = disagreements(readStage(GetParam()));
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The cases come from the game's maze files and not from a list kept here, so a room added there
// gets its own test.
INSTANTIATE_TEST_SUITE_P(Game, StageAgreement, ::testing::ValuesIn(stageRooms(gameMazeFiles())),
                         [](const auto& info) { return stageName(info.param); });

// --- fixtures: a league object that writes tables given by the case ---------

struct Tables {
  // The defaults fit the kAgrees maze, so a case changes only the fields it is about.
  int league = 1;
  int racers = 2;
  int complex = 1;
  int dir = 3;  // up
  // Heading 0, the default, leaves the point unwritten.
  RespawnPoint respawn;
  bool marker = true;  // the respawn marker, beside the respawn point
  std::vector<ElbowRow> elbows;
  int teleport = 0;
  std::string picture = "spr_Ini_Lab_01";
};

// Stands in the league object's place in a fixture room: it writes the case's tables on the race
// controller, the racers and the devices as it is created, and draws the case's picture.
class FixtureLeague : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_FixtureLeague";
  explicit FixtureLeague(Tables t) : t_(std::move(t)) {}

  void create() override {
    const engine::KindFields chegada(rt(), racers::kChegada);
    chegada.set("choice", t_.league);
    // The racer count is never written as a number. It shows in how many colours, from the first
    // on, are given an attribute.
    for (int k = 1; k <= t_.racers; ++k)
      engine::KindFields(rt(), common::colour(k).object).set("manSpeed", 4);
    const engine::KindFields pista(rt(), racers::kPista), cannon(rt(), racers::kCannon);
    // Skipped at heading 0, so that a case can leave the maze's own respawn point in force.
    if (t_.respawn.heading) {
      pista.set(racers::kRespawnX.name, t_.respawn.x);
      pista.set(racers::kRespawnY.name, t_.respawn.y);
      pista.set(racers::kRespawnHeading.name, t_.respawn.heading);
    }
    // Does not depend on the heading. Without a respawn point this writes (-6, -6), which does no
    // harm, since the rule leaves at heading 0 before it looks at the marker.
    if (t_.marker) {
      pista.set(racers::kRespawnMarkerX.name, t_.respawn.x - 6);
      pista.set(racers::kRespawnMarkerY.name, t_.respawn.y - 6);
    }
    // The fields' rows count from 1, the vector from 0: the first elbow of the case goes to row 1.
    for (size_t k = 1; k <= t_.elbows.size(); ++k) {
      const ElbowRow& row = t_.elbows[k - 1];
      const int i = static_cast<int>(k);
      cannon.setAt(racers::kElbowWayIn.name, i, row.mode);
      cannon.setAt("caso", i, row.caso);
      // A clear flag is left unwritten, not written as 0. The case that turns neither way rests on
      // both staying unset.
      if (row.mais) cannon.setAt("mais", i, 1);
      if (row.menos) cannon.setAt("menos", i, 1);
    }
    if (t_.teleport)
      engine::KindFields(rt(), racers::kA).set(racers::kTeleportHeading.name, t_.teleport);
    chegada.set(racers::kAttributeLevel.name, t_.complex);
    chegada.set(racers::kStartHeading.name, t_.dir);
    chegada.set("vencedor", 1);
  }
  // The sprite drawn here is the picture the rules compare with the maze file's, so a case with
  // another maze picture has to set it in its tables too.
  void draw() override { rt().draw().sprite(t_.picture, 0, 0, rt().roomHeight()); }

 private:
  Tables t_;
};

// The league name must be the same text as FixtureLeague::kKind, the kind the test registers. A
// case with another picture gives a second picture line in its own text, after this one.
constexpr const char* kHeader =
    "league obj_FixtureLeague\ncamera\nfollow obj_GOD\npicture spr_Ini_Lab_01\n";

struct Fixture {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  const char* rule;  // the rule it breaks; nullptr: it agrees
  std::string room;
  std::string maze;  // after the header lines above
  Tables tables;
  // A second maze file of the world and the room it builds, when the case needs one.
  std::string otherRoom = "", otherMaze = "";
  // What the fault must say beyond its rule: the piece and what lies under it.
  std::vector<std::string> says = {};
};

// A short way up and right, clear of everything that covers the screen.
constexpr const char* kAgrees =
    "racers 2\nstart up\nthumbnail 0.235\nmaze\n"
    "o-o-o-F\n"
    "|\n"
    "o\n"
    "|\n"
    "S\n";

// Here r is the respawn cell and R the road crossing. The default tables do not fit this maze: it
// starts left and its crossing needs level 4, which crossingTables() supplies.
constexpr const char* kCrossing =
    "racers 2\nstart left\nrespawn up\nthumbnail 0.235\nmaze\n"
    "o-o-R-F\n"
    "|\n"
    "r\n"
    "|\n"
    "o-S\n";
// The crossing maze's respawn cell (0, 1): its centre in room pixels.
constexpr RespawnPoint kCrossingRespawn{60, 180, 3};

// Sets level 4, the lowest for road crossings, and heading 2 (left) to match the maze's start, so
// that only the respawn point decides whether a case agrees.
Tables crossingTables(RespawnPoint respawn) {
  Tables t;
  t.complex = 4;
  t.dir = 2;
  t.respawn = respawn;
  return t;
}

// An elbow that racers come into from below, from the start.
constexpr const char* kElbow =
    "racers 2\nstart up\nelbow 1 1 down\nthumbnail 0.235\nmaze\n"
    "  o\n"
    "  |\n"
    "o-C-o-F\n"
    "  |\n"
    "  S\n";

// The row reads way in, first exit, mais, menos. {1, 4, 1, 0} fits kElbow: in from below, first
// exit right, turning one way.
Tables elbowTables(ElbowRow row) {
  Tables t;
  t.elbows = {row};
  return t;
}

// The league number goes with the room's name: the cases use 1 for Ini, 2 for Int, 3 for Ave and 5
// for Pro.
Tables leagueStage(int league, int racers, int dir) {
  Tables t;
  t.league = league;
  t.racers = racers;
  t.dir = dir;
  return t;
}

// A case that breaks a rule may raise other faults as well, because the test only looks for its
// own among them. A case with no rule must raise none, so its maze, level, heading and picture all
// have to fit.
const Fixture kFixtures[] = {
    {"Agrees", nullptr, "room_Ini_01", kAgrees, {}},
    {"RacerCount",
     rule::kRacers,
     "room_Ini_01",
     "racers 4\nstart up\nmaze\no-o-o-F\n|\no\n|\nS\n",
     {}},
    {"StartHeading", rule::kStart, "room_Ini_01", kAgrees, leagueStage(1, 2, 4)},
    {"RespawnPointOffTheRoom", rule::kRespawn, "room_Ini_01", kCrossing,
     crossingTables({72, 180, 3})},
    {"RespawnHeading", rule::kRespawn, "room_Ini_01", kCrossing, crossingTables({60, 180, 1})},
    {"CrossingWithoutRespawnMarker", rule::kRespawn, "room_Ini_01", kCrossing,
     [] {
       // Keeps the right point and heading, so the missing marker is the only thing wrong; with
       // heading 0 the rule would end before checking it.
       Tables t = crossingTables(kCrossingRespawn);
       t.marker = false;
       return t;
     }()},
    {"LeagueLeavesTheMazesRespawnPoint", nullptr, "room_Ini_01", kCrossing, crossingTables({})},
    {"RespawnAgrees", nullptr, "room_Ini_01", kCrossing, crossingTables(kCrossingRespawn)},
    {"ElbowWithoutRow", rule::kElbows, "room_Ini_01", kElbow, {}},
    {"ElbowWayIn", rule::kElbows, "room_Ini_01", kElbow, elbowTables({2, 4, 1, 0})},
    {"ElbowTurnsNeitherWay", rule::kElbows, "room_Ini_01", kElbow, elbowTables({1, 4, 0, 0})},
    {"ElbowAgrees", nullptr, "room_Ini_01", kElbow, elbowTables({1, 4, 1, 0})},
    {"RowWithoutElbow", rule::kElbows, "room_Ini_01", kAgrees,
     [] {
       // The row is sound in itself, in from above and first out to the right, so only the count
       // of one row against no elbow is at fault.
       Tables t;
       t.elbows = {{3, 4, 1, 0}};
       return t;
     }()},
    {"TeleportWithoutHeading",
     rule::kTeleport,
     "room_Ini_01",
     "racers 2\nstart up\nmaze\nt-o-o-F\n\nT\n|\nS\n",
     {}},
    {"TeleportHeadingIntoAWall", rule::kTeleport, "room_Ini_01",
     "racers 2\nstart up\nmaze\nt-o-o-F\n\nT\n|\nS\n",
     [] {
       // 3 is up, but the exit square t opens to the right, which is 4.
       Tables t;
       t.teleport = 3;
       return t;
     }()},
    {"NumberedBoxRowsWithoutTheirBoxes", rule::kBoxes, "room_Ave_01",
     "racers 2\nstart up\nmaze\no-M-o-F\n|\no\n|\nS\n", leagueStage(3, 2, 3)},
    {"EveryBoxRowWithoutABox", rule::kBoxes, "room_Int_05", kAgrees, leagueStage(2, 2, 3)},
    // Stages 3, 4 and 5 share one maze and only stage 5 has box rows: the
    // other two leave the boxes out of their rooms.
    {"BoxesOfASharedMazeInAStageWithoutRows", rule::kBoxes, "room_Int_04",
     "room room_Int_03\nroom room_Int_05\npicture spr_Int_Lab_03_04_05\nracers 2\nstart "
     "up\nmaze\no-o-o-F\n|\nM\n|\nS\n",
     [] {
       // The picture follows the one named in the maze text, which leaves the box in a stage
       // without rows as the disagreement in question.
       Tables t = leagueStage(2, 2, 3);
       t.picture = "spr_Int_Lab_03_04_05";
       return t;
     }()},
    {"SharedMazeWhoseBoxesAStageLeavesOut", nullptr, "room_Int_04",
     "room room_Int_04 boxes none\nroom room_Int_03\nroom room_Int_05\npicture "
     "spr_Int_Lab_03_04_05\nracers 2\nstart up\nmaze\no-o-o-F\n|\nM\n|\nS\n",
     [] {
       // The same tables as the case above. What makes this one agree is "boxes none" on the
       // room's own line, which keeps the maze's box out of this room.
       Tables t = leagueStage(2, 2, 3);
       t.picture = "spr_Int_Lab_03_04_05";
       return t;
     }()},
    {"BoxWithoutARow",
     rule::kBoxes,
     "room_Ini_01",
     "racers 2\nstart up\nmaze\no-M-o-F\n|\no\n|\nS\n",
     {}},
    {"PaintingAtLevelOne",
     rule::kDevices,
     "room_Ini_01",
     "racers 2\nstart up\nmaze\no-P-o-F\n|\no\n|\nS\n",
     {}},
    {"OfficerBelowLevelThree", rule::kDevices, "room_Ini_01",
     "racers 2\nstart up\nmaze\no-B-o-F\n|\no\n|\nS\n",
     [] {
       // One below the lowest level for officers.
       Tables t;
       t.complex = 2;
       return t;
     }()},
    {"CrossingBelowLevelFour", rule::kDevices, "room_Ini_01", kCrossing,
     [] {
       // One below the lowest level for crossings, with the respawn point right so that it adds no
       // fault.
       Tables t = crossingTables(kCrossingRespawn);
       t.complex = 3;
       return t;
     }()},
    {"SharedPictureFromTwoFiles", rule::kSharedMaze, "room_Pro_02", kAgrees, leagueStage(5, 2, 3),
     "room_Pro_03", kAgrees},
    // Two files build the stage, so the game cannot tell its picture ahead.
    {"PictureTheSelectionScreenCannotTell",
     rule::kPicture,
     "room_Ini_02",
     kAgrees,
     {},
     "room_Ini_03",
     std::string("room room_Ini_02 racers 2\n") + kAgrees,
     {"the selection screen shows ,"}},
    {"StartUnderTheJoystick", rule::kFirstFrame, "room_Ini_01",
     "racers 2\nstart left\nmaze\no-o-o-F\n|\no\n|\no\n|\no-S\n", leagueStage(1, 2, 2)},
    {"StartUnderTheBanner", rule::kFirstFrame, "room_Ini_01",
     "racers 2\nstart left\nmaze\no-o-o-o-S\n|\no-o-F\n", leagueStage(1, 2, 2)},
    {"CorridorUnderTheBanner",
     rule::kFirstFrame,
     "room_Ini_01",
     "racers 2\nstart up\nmaze\no-o-o-o-o-o-F\n|\no\n|\nS\n",
     {}},
    {"BoxUnderTheNumberBadge",
     rule::kFirstFrame,
     "room_Ini_01",
     "racers 2\nstart up\nmaze\no-M-o-F\n|\no\n|\nS\n",
     {},
     "",
     "",
     {"in Portuguese, a box", "under the number badge"}},
    {"RespawnMarkerUnderTheTitle",
     rule::kFirstFrame,
     "room_Ini_01",
     "racers 2\nstart right\nrespawn right\nmaze\nr-R-o-F\n    |\n    o\n    |\nS-o-o\n",
     [] {
       // r stands in the top left cell, whose centre is (60, 60), so the marker is drawn from (54,
       // 54). Heading 4 is right, as the maze's respawn line says.
       Tables t = crossingTables({60, 60, 4});
       t.dir = 4;
       return t;
     }(),
     "",
     "",
     {"in English, the respawn marker", "under the stage title"}},
    {"FinishUnderTheJoystick",
     rule::kFirstFrame,
     "room_Ini_01",
     "racers 2\nstart left\nmaze\no-o-o-S\n|\no\n|\no\n|\no\n|\no-F\n",
     leagueStage(1, 2, 2),
     "",
     "",
     {"the finish", "under the joystick pad"}},
};

// Lets the test library print a case by its name and not as raw bytes. It must stay in Fixture's
// namespace to be found.
void PrintTo(const Fixture& f, std::ostream* os) {
  *os << f.name;
}

class StageFixture : public ::testing::TestWithParam<Fixture> {};

// Puts the room line and the common header in front of the case's text and names the file after
// the room.
std::filesystem::path writeMaze(const std::filesystem::path& dir, const std::string& room,
                                const std::string& text) {
  const std::filesystem::path file = dir / (room + ".maze");
  // A maze that names its room sets that room apart itself.
  const bool named = text.starts_with("room " + room + " ");
  // The stream is a temporary, so the file is closed by the end of this statement and complete
  // before its path is handed on.
  std::ofstream(file) << (named ? "" : "room " + room + "\n") << kHeader << text;
  return file;
}

TEST_P(StageFixture, IsCaughtWithItsRuleAndStage) {
  const Fixture& c = GetParam();
  const std::filesystem::path dir = testsupport::freshFolder("agreement-fixture");
  // The tables are copied into the outer function and again into the factory, so neither refers
  // back to the case when the room is built.
  StageSource source{c.room, {writeMaze(dir, c.room, c.maze)}, [t = c.tables](auto& kinds) {
                       kinds.addKind(FixtureLeague::kKind, {},
                                     [t] { return std::make_unique<FixtureLeague>(t); });
                     }};
  if (!c.otherMaze.empty()) source.mazeFiles.push_back(writeMaze(dir, c.otherRoom, c.otherMaze));
  // The room is read and judged in full before the folder goes; what is left is plain text that
  // needs no file.
  std::vector<std::string> faults = disagreements(readStage(source));
  std::filesystem::remove_all(dir);
  // Fixtures outside the Initial league have no picture of their own to show.
  std::erase_if(faults, [](const std::string& f) {
    // Drops a thumbnail fault unless its line starts with "Ini_": find gives 0 only for a match at
    // the very start.
    return f.find(rule::kThumbnail) != std::string::npos && f.find("Ini_") != 0;
  });
  // An agreeing case is judged on the whole list, after the thumbnail lines above are dropped.
  if (!c.rule) {
    EXPECT_TRUE(faults.empty()) << joined(faults);
    return;
  }
  // For example "Ini_01: respawn point: ". The colon after the stage keeps the match to this one
  // stage.
  const std::string named = stageName(c.room) + ": " + c.rule + ": ";
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                          [&](const std::string& f) {
                            // Stage, rule and every phrase in says must occur in the same line;
                            // phrases spread over several faults do not count. With says empty,
                            // the prefix alone is enough.
                            return f.starts_with(named) &&
                                   std::all_of(c.says.begin(), c.says.end(), [&](const auto& w) {
                                     return f.find(w) != std::string::npos;
                                   });
                          }))
      << "expected \"" << named << "...\" saying " << joined(c.says) << "got:\n"
      << joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Rules, StageFixture, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

// The selection screen's panel is 200 pixels square: a picture drawn as a
// strip, or larger than the panel by a few pixels, does not fill it.
TEST(StageThumbnail, StripsAndOverflowsAreCaught) {
  // A real room of the game serves as the base, and only its thumbnail numbers are changed below.
  StageFacts f = readStage("room_Ini_01");
  // Stops the test if the base already disagrees, since the loop takes an empty list to mean that
  // the size fits.
  ASSERT_TRUE(disagreements(f).empty()) << joined(disagreements(f));
  struct Size {
    const char* what;
    double width, height;
    double leastWidth;  // what a respawn point leaves the picture
    bool fills;
  } sizes[] = {
      {"fills the panel", 840, 600, 0, true},
      {"a tall strip", 840, 2400, 0, false},
      {"a wide strip", 1200, 400, 0, false},
      {"over the panel", 1000, 600, 0, false},
      {"a few pixels over the panel", 870, 600, 0, false},
      {"as small as its respawn point allows", 870, 600, 870, true},
      {"larger than its respawn point needs", 900, 600, 870, false},
  };
  // The scale stays the room's own. At 0.235, for example, 840 by 600 draws as 197 by 141 and
  // fits, 1200 by 400 has a short side of 94, and 870 by 600 draws 204 wide, four pixels too many
  // unless the respawn point needs them.
  for (const Size& s : sizes) {
    f.thumbnail.width = s.width;
    f.thumbnail.height = s.height;
    // Set for each size, so that an allowance of 870 does not carry over from one entry to the
    // next.
    f.thumbnail.leastWidth = s.leastWidth;
    const std::vector<std::string> faults = disagreements(f);
    EXPECT_EQ(faults.empty(), s.fills) << s.what << "\n" << joined(faults);
    // Also shows that changing the size sets off no other rule.
    for (const std::string& fault : faults) EXPECT_TRUE(fault.starts_with("Ini_01: thumbnail: "));
  }
}

}  // namespace
}  // namespace leagues::testing
