/*
 * Leaves a stage by key, results button or window close at chosen moments of a race, then checks
 * the ini file and where the game goes. twoRacerStage() and startingFile() fix the setup,
 * arrivalFrame() measures in a probe game when a racer finishes, and scheduleExit() queues the
 * exit on a frame derived from that. One table covers single exits, a second covers exits after
 * the file was changed meanwhile. Separate tests cover two exits in one frame, the last stage of
 * the last league and the tutorial pop-up.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "common/colours.h"
#include "engine/ini_store.h"
#include "engine/named_fields.h"
#include "race_harness.h"
#include "tests/support/field_of.h"

namespace race::testing {
namespace {

using engine::Key;

// Player-visible exits of a stage room.
enum class Way { Backspace, Space, Enter, Back, Restart, Next, Close };

// When the exit is taken.
enum class Moment {
  // No racer is chosen either: these cases queue no press ahead of the exit.
  BeforeStart,
  WonRunning,  // the chosen racer arrived first, the other still runs
  // Both ended moments fall one frame after BLUE, the slower racer, arrives. They differ only in
  // which racer was bet on.
  WonEnded,
  LostEnded,
};

struct ExitCase {
  const char* name;
  Way way;
  Moment moment;
  bool frontier;
  // Language number stored in the file. The cases mix 0 and 1 so that the results buttons are
  // pressed in both languages.
  int idioma;
  // Expected: the room left for (empty: a restart; "-": nothing happens).
  std::string then;
  // Only the listed keys are checked. A value of kUnwritten means that the key must be absent.
  std::map<std::string, double> written;  // keys and values in the file afterwards
};

// Handed to ini() as the fallback for a missing key, so reading it back proves that nothing was
// written. It must stay different from every real value a case expects.
constexpr double kUnwritten = -12345;

// Initial stage 3, so the frontier costs 100; the file starts with values
// that every write would change.
std::map<std::string, double> startingFile(bool frontier, int idioma) {
  // A stage is at the frontier when "currentFase" equals its running number: 3 for stage 3 of
  // league 1, as 80 is for stage 10 of league 8 further down. With 7 the stage has already been
  // passed, so leaving it costs nothing. The three counters start at 4 because a settling exit
  // sets them to 1, which makes the write visible.
  return {{"choice", 1}, {"fase", 3}, {"currentFase", frontier ? 3 : 7},
          {"rank", -5},  {"msgs", 1}, {"contador", 4},
          {"quant", 4},  {"numb", 4}, {"idioma", static_cast<double>(idioma)},
          {"som", 1}};
}

Stage twoRacerStage() {
  Stage s;
  s.racers = 2;
  s.league.choice = 1;
  s.league.fase = 3;
  // First place is the goal, so with these speeds a bet on RED wins and a bet on BLUE loses. The
  // tests choose the outcome through the bet alone.
  s.league.vencedor = 1;
  s.league.speed = {0, 8, 4, 0, 0, 0, 0, 0, 0};  // RED well ahead of BLUE
  return s;
}

// Frame at which the racer of `colour` takes its place once RED is bet on and
// the race starts at frame 3.
long arrivalFrame(int colour) {
  // The probe always bets on RED, yet its frames are reused for games that bet on BLUE. This holds
  // only while the bet has no influence on how the racers run.
  RaceGame probe(twoRacerStage());
  probe.click(2, 957, 390).click(3, 40, 100).start();
  // Advances one frame at a time because the callers need the exact first frame with a place. The
  // limit ends the search if the racer never arrives.
  for (long f = 1; f < 2000; ++f) {
    probe.runTo(f);
    engine::Instance* r = probe.rt().first(std::string(common::colour(colour).object));
    if (testsupport::fieldOf(*r, "colocacao") != 0) return f;
  }
  // ExitTable's ASSERT_GT checks reject this value before an exit frame is computed from it.
  return -1;
}

// The points pressed lie inside their buttons in both languages.
void scheduleExit(RaceGame& g, Way way, long at) {
  switch (way) {
    case Way::Backspace:
      g.key(at, Key::Backspace);
      break;
    case Way::Space:
      g.key(at, Key::Space);
      break;
    case Way::Enter:
      g.key(at, Key::Enter);
      break;
    case Way::Back:
      // The results buttons share one height and differ only in x. Queuing a press does not mean
      // that the button is offered at that frame, and several cases rely on the press hitting
      // nothing.
      g.click(at, 150, 620);
      break;
    case Way::Restart:
      g.click(at, 425, 620);
      break;
    case Way::Next:
      g.click(at, 700, 620);
      break;
    case Way::Close:
      g.closeAt(at);
      break;
  }
}

class ExitTable : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitTable, WritesItsKeysThenLeaves) {
  const ExitCase& c = GetParam();
  // Static, so each probe race runs once for the whole table and not once per case.
  static const long redArrives = arrivalFrame(1);
  static const long blueArrives = arrivalFrame(2);
  ASSERT_GT(redArrives, 3);
  // WonRunning exits at redArrives + 1 and needs BLUE still on the track at that frame, so
  // arrivals on consecutive frames would not do.
  ASSERT_GT(blueArrives, redArrives + 1);

  RaceGame g(twoRacerStage(), startingFile(c.frontier, c.idioma));
  const bool betRed = c.moment != Moment::LostEnded;
  // Frame 2 places the bet, at height 390 for RED or 610 for BLUE, and frame 3 starts the race.
  if (c.moment != Moment::BeforeStart) g.click(2, 957, betRed ? 390 : 610).click(3, 40, 100);
  long at = 4;
  // The default of 4 serves BeforeStart. The other moments wait one frame past the arrival, so
  // that the place has been recorded when the exit comes.
  if (c.moment == Moment::WonRunning) at = redArrives + 1;
  if (c.moment == Moment::WonEnded || c.moment == Moment::LostEnded) at = blueArrives + 1;
  scheduleExit(g, c.way, at);
  g.start().runTo(at);

  // "-" speaks only about the room. Closing the game uses it too and still writes its keys, which
  // is why the file is checked after all three branches.
  if (c.then == "-") {
    EXPECT_FALSE(g.roomChangedTo("room_SelectFases")) << c.name;
    EXPECT_FALSE(g.restarted()) << c.name;
  } else if (c.then.empty()) {
    EXPECT_TRUE(g.restarted()) << c.name;
  } else {
    EXPECT_TRUE(g.roomChangedTo(c.then)) << c.name;
  }
  for (const auto& [key, value] : c.written)
    EXPECT_EQ(g.ini(key, kUnwritten), value) << c.name << ": " << key;
}

// The values of startingFile() again: an exit that is refused must leave every one of them as it
// was.
const std::map<std::string, double> kUntouched{
    {"contador", 4}, {"quant", 4}, {"numb", 4}, {"msgs", 1}, {"rank", -5}};

std::map<std::string, double> counters(std::map<std::string, double> more) {
  // insert() keeps a key that is already present, so a case can state its own value for a counter
  // and override the 1 given here.
  more.insert({{"contador", 1}, {"quant", 1}, {"numb", 1}});
  return more;
}

// Read the rows as arithmetic on startingFile(). At the frontier, leaving an unstarted or lost
// race gives a rank of -5 - 100 = -105; a won bet or a passed stage keeps -5. A win with the race
// ended lifts "currentFase" from 3 to 4. With BLUE still running, Backspace, Space and Close leave
// it at 3, but Enter lifts it all the same. Continuing by Enter or Next also stores the next
// stage, 4, in "fase_initial" and 2 in "gamb".
INSTANTIATE_TEST_SUITE_P(
    Exits, ExitTable,
    ::testing::Values(
        // Backspace: any time; settles; "msgs" 0.
        ExitCase{"backspace before start at frontier", Way::Backspace, Moment::BeforeStart, true, 1,
                 "room_SelectFases",
                 counters({{"msgs", 0}, {"rank", -105}, {"currentFase", 3}, {"gamb", kUnwritten}})},
        ExitCase{"backspace before start below frontier", Way::Backspace, Moment::BeforeStart,
                 false, 1, "room_SelectFases",
                 counters({{"msgs", 0}, {"rank", -5}, {"currentFase", 7}})},
        ExitCase{"backspace won running at frontier", Way::Backspace, Moment::WonRunning, true, 1,
                 "room_SelectFases", counters({{"msgs", 0}, {"rank", -5}, {"currentFase", 3}})},
        ExitCase{"backspace won ended at frontier", Way::Backspace, Moment::WonEnded, true, 1,
                 "room_SelectFases", counters({{"msgs", 0}, {"rank", -5}, {"currentFase", 4}})},
        ExitCase{"backspace lost at frontier", Way::Backspace, Moment::LostEnded, true, 0,
                 "room_SelectFases", counters({{"msgs", 0}, {"rank", -105}, {"currentFase", 3}})},
        // Space: restarts; settles; "msgs" untouched.
        ExitCase{"space before start at frontier", Way::Space, Moment::BeforeStart, true, 1, "",
                 counters({{"msgs", 1}, {"rank", -105}, {"currentFase", 3}})},
        ExitCase{"space won running at frontier", Way::Space, Moment::WonRunning, true, 1, "",
                 counters({{"msgs", 1}, {"rank", -5}, {"currentFase", 3}})},
        ExitCase{"space won ended at frontier", Way::Space, Moment::WonEnded, true, 1, "",
                 counters({{"msgs", 1}, {"rank", -5}, {"currentFase", 4}})},
        ExitCase{"space lost below frontier", Way::Space, Moment::LostEnded, false, 1, "",
                 counters({{"msgs", 1}, {"rank", -5}, {"currentFase", 7}})},
        ExitCase{"space lost at frontier", Way::Space, Moment::LostEnded, true, 0, "",
                 counters({{"msgs", 1}, {"rank", -105}, {"currentFase", 3}})},
        // Enter: only after a won bet; the continuation.
        ExitCase{"enter before start", Way::Enter, Moment::BeforeStart, true, 1, "-", kUntouched},
        ExitCase{"enter lost", Way::Enter, Moment::LostEnded, true, 1, "-", kUntouched},
        ExitCase{
            "enter won running at frontier", Way::Enter, Moment::WonRunning, true, 1,
            "room_SelectFases",
            counters(
                {{"msgs", 0}, {"fase_initial", 4}, {"gamb", 2}, {"currentFase", 4}, {"rank", -5}})},
        ExitCase{"enter won ended below frontier", Way::Enter, Moment::WonEnded, false, 1,
                 "room_SelectFases",
                 counters({{"msgs", 0}, {"fase_initial", 4}, {"gamb", 2}, {"currentFase", 7}})},
        ExitCase{
            "enter won ended at frontier", Way::Enter, Moment::WonEnded, true, 0,
            "room_SelectFases",
            counters(
                {{"msgs", 0}, {"fase_initial", 4}, {"gamb", 2}, {"currentFase", 4}, {"rank", -5}})},
        // Results buttons: only once the race is over.
        ExitCase{"back before start", Way::Back, Moment::BeforeStart, true, 1, "-", kUntouched},
        ExitCase{"back won at frontier", Way::Back, Moment::WonEnded, true, 1, "room_SelectFases",
                 counters({{"msgs", 1},
                           {"rank", -5},
                           {"currentFase", 4},
                           {"fase_initial", kUnwritten},
                           {"gamb", kUnwritten}})},
        ExitCase{"back lost at frontier", Way::Back, Moment::LostEnded, true, 0, "room_SelectFases",
                 counters({{"msgs", 1}, {"rank", -105}, {"currentFase", 3}})},
        ExitCase{"back won below frontier", Way::Back, Moment::WonEnded, false, 1,
                 "room_SelectFases", counters({{"msgs", 1}, {"rank", -5}, {"currentFase", 7}})},
        ExitCase{"restart lost below frontier", Way::Restart, Moment::LostEnded, false, 0, "",
                 counters({{"msgs", 1}, {"rank", -5}, {"currentFase", 7}})},
        ExitCase{
            "next won below frontier", Way::Next, Moment::WonEnded, false, 1, "room_SelectFases",
            counters(
                {{"msgs", 0}, {"fase_initial", 4}, {"gamb", 2}, {"currentFase", 7}, {"rank", -5}})},
        ExitCase{"restart lost at frontier", Way::Restart, Moment::LostEnded, true, 1, "",
                 counters({{"msgs", 1}, {"rank", -105}, {"currentFase", 3}})},
        ExitCase{"restart after a win is not offered", Way::Restart, Moment::WonEnded, true, 1, "-",
                 kUntouched},
        ExitCase{
            "next won at frontier", Way::Next, Moment::WonEnded, true, 0, "room_SelectFases",
            counters(
                {{"msgs", 0}, {"fase_initial", 4}, {"gamb", 2}, {"currentFase", 4}, {"rank", -5}})},
        ExitCase{"next after a loss is not offered", Way::Next, Moment::LostEnded, true, 1, "-",
                 kUntouched},
        ExitCase{"next while running", Way::Next, Moment::WonRunning, true, 1, "-", kUntouched},
        // Closing the game: settles, writes, stays.
        ExitCase{"close before start at frontier", Way::Close, Moment::BeforeStart, true, 1, "-",
                 counters({{"msgs", 1}, {"rank", -105}, {"currentFase", 3}})},
        ExitCase{"close won running at frontier", Way::Close, Moment::WonRunning, true, 1, "-",
                 counters({{"msgs", 1}, {"rank", -5}, {"currentFase", 3}})},
        ExitCase{"close lost below frontier", Way::Close, Moment::LostEnded, false, 0, "-",
                 counters({{"msgs", 1}, {"rank", -5}, {"currentFase", 7}})},
        ExitCase{"close won ended at frontier", Way::Close, Moment::WonEnded, true, 1, "-",
                 counters({{"msgs", 1}, {"rank", -5}, {"currentFase", 4}})}),
    [](const ::testing::TestParamInfo<ExitCase>& info) {
      std::string n = info.param.name;
      // GoogleTest wants parameter names made of letters, digits and underscores, and unique
      // within the suite, so two case names must not differ in punctuation alone. The cast matters
      // because isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Another copy of the game, or a hand edit, changes the file while the stage
// runs: the exit applies its own change to what the file then holds, a
// penalty as a difference and the frontier as the larger of the two.
struct MeanwhileCase {
  const char* name;
  Way way;
  Moment moment;
  bool frontier;
  // Applied one frame before the exit, on top of the values from startingFile(). Keys left out
  // keep their starting value.
  std::map<std::string, double> meanwhile;  // written by the other copy
  double rank, currentFase;                 // in the file afterwards
};

class ExitAfterAnotherCopy : public ::testing::TestWithParam<MeanwhileCase> {};

TEST_P(ExitAfterAnotherCopy, KeepsWhatTheOtherCopyWrote) {
  const MeanwhileCase& c = GetParam();
  static const long blueArrives = arrivalFrame(2);
  RaceGame g(twoRacerStage(), startingFile(c.frontier, 1));
  if (c.moment != Moment::BeforeStart)
    g.click(2, 957, c.moment == Moment::LostEnded ? 610 : 390).click(3, 40, 100);
  // Every moment except BeforeStart exits after the race has ended, so a WonRunning case would not
  // get a running race here.
  const long at = c.moment == Moment::BeforeStart ? 4 : blueArrives + 1;
  scheduleExit(g, c.way, at);
  // Stops one frame short of the exit. The stage has then been running on the old values, and the
  // change below reaches the file just before the exit writes to it.
  g.start().runTo(at - 1);
  {
    // A second store on the same directory plays the other copy. The block destroys it and its
    // open file before the exit frame runs.
    engine::IniStore other(g.rt().ini().path().parent_path());
    auto file = other.open();
    for (const auto& [key, value] : c.meanwhile) file.write(key, value);
  }
  g.runTo(at);
  EXPECT_EQ(g.ini("rank"), c.rank);
  EXPECT_EQ(g.ini("currentFase"), c.currentFase);
}

// A penalty is taken from the value found in the file: -205 - 100 = -305. An unlock keeps the
// larger number: 4 against 9 stays 9, while 4 against 2 becomes 4. When the other copy raises
// "currentFase" to 9, Backspace still costs 100 (-5 becomes -105), so the new value in the file
// does not cancel the penalty of a stage that began at the frontier.
INSTANTIATE_TEST_SUITE_P(
    Exits, ExitAfterAnotherCopy,
    ::testing::Values(MeanwhileCase{"backspace at frontier after a penalty elsewhere",
                                    Way::Backspace,
                                    Moment::BeforeStart,
                                    true,
                                    {{"rank", -205}},
                                    -305,
                                    3},
                      MeanwhileCase{"backspace at frontier after an unlock elsewhere",
                                    Way::Backspace,
                                    Moment::BeforeStart,
                                    true,
                                    {{"currentFase", 9}},
                                    -105,
                                    9},
                      MeanwhileCase{"backspace below frontier after a hand edit",
                                    Way::Backspace,
                                    Moment::BeforeStart,
                                    false,
                                    {{"rank", 500}, {"currentFase", 12}},
                                    500,
                                    12},
                      MeanwhileCase{"space at frontier after a penalty elsewhere",
                                    Way::Space,
                                    Moment::BeforeStart,
                                    true,
                                    {{"rank", -205}},
                                    -305,
                                    3},
                      MeanwhileCase{"restart lost at frontier after a penalty elsewhere",
                                    Way::Restart,
                                    Moment::LostEnded,
                                    true,
                                    {{"rank", -205}},
                                    -305,
                                    3},
                      MeanwhileCase{"close at frontier after a penalty elsewhere",
                                    Way::Close,
                                    Moment::BeforeStart,
                                    true,
                                    {{"rank", -205}},
                                    -305,
                                    3},
                      MeanwhileCase{"enter won at frontier after an unlock elsewhere",
                                    Way::Enter,
                                    Moment::WonEnded,
                                    true,
                                    {{"currentFase", 9}, {"rank", -40}},
                                    -40,
                                    9},
                      MeanwhileCase{"enter won at frontier after a lower hand edit",
                                    Way::Enter,
                                    Moment::WonEnded,
                                    true,
                                    {{"currentFase", 2}},
                                    -5,
                                    4},
                      MeanwhileCase{"back won at frontier after a penalty elsewhere",
                                    Way::Back,
                                    Moment::WonEnded,
                                    true,
                                    {{"rank", -205}},
                                    -205,
                                    4}),
    [](const ::testing::TestParamInfo<MeanwhileCase>& info) {
      std::string n = info.param.name;
      // Same naming rule as for ExitTable: anything but letters and digits becomes an underscore.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Two exits in one frame would settle the score twice; only the first acts.
struct DoubleExit {
  const char* name;
  Way first, second;
};

TEST(ExitsInOneFrame, OnlyTheFirstSettles) {
  const DoubleExit cases[] = {
      {"space and backspace", Way::Space, Way::Backspace},
      {"results button and backspace", Way::Restart, Way::Backspace},
      {"space and results button", Way::Space, Way::Back},
  };
  // The race has to be over, because two of the pairs include a results button.
  const long blueArrives = arrivalFrame(2);
  for (const DoubleExit& c : cases) {
    RaceGame g(twoRacerStage(), startingFile(true, 1));
    g.click(2, 957, 610).click(3, 40, 100);  // a lost bet, so every exit costs
    const long at = blueArrives + 1;
    scheduleExit(g, c.first, at);
    scheduleExit(g, c.second, at);
    g.start().runTo(at);
    // A single settlement gives -5 - 100 = -105; a second one would take it to -205.
    EXPECT_EQ(g.ini("rank"), -105) << c.name;
    int clicks = 0;
    // Counting both sounds together makes the check hold whichever of the two exits makes its
    // sound.
    for (const auto& s : g.soundsAt(at))
      clicks += s.sound == "snd_Click" || s.sound == "snd_Restart";
    EXPECT_EQ(clicks, 1) << c.name;
  }
}

// Winning the last stage at the frontier unlocks everything and leads to the
// credits; from then on no exit changes the score or the frontier.
TEST(Exits, LastStageOfTheLastLeagueLeadsToTheCredits) {
  Stage s = twoRacerStage();
  // Stage 10 of league 8 has running number 80, which matches "currentFase" in the file and so
  // puts it at the frontier.
  s.league.choice = 8;
  s.league.fase = 10;
  const std::map<std::string, double> file{{"choice", 8}, {"fase", 10}, {"currentFase", 80}};
  long end = 0;
  {
    // arrivalFrame() builds its own stage and passes no file, so the end of this race is measured
    // separately. The block destroys the probe before the real game is created.
    RaceGame probe(s, file);
    probe.click(2, 957, 390).click(3, 40, 100).start();
    end = probe.runToRaceEnd();
  }
  RaceGame g(s, file);
  g.click(2, 957, 390).click(3, 40, 100).key(end + 1, Key::Enter).start().runTo(end + 1);
  // The frontier moves to 81, one past the last stage. There is no next stage to store, so
  // "choice" and "fase_legendary" stay at 8 and 10, and "gamb" becomes 3 where an ordinary
  // continuation writes 2.
  EXPECT_EQ(g.ini("currentFase"), 81);
  EXPECT_EQ(g.ini("choice"), 8);
  EXPECT_EQ(g.ini("fase_legendary"), 10);
  EXPECT_EQ(g.ini("gamb"), 3);

  // With the frontier at 81, stage 80 counts as passed: Space restarts before the race without a
  // penalty, and the rank stays at -3.
  RaceGame after(s, {{"choice", 8}, {"fase", 10}, {"currentFase", 81}, {"rank", -3}});
  after.key(2, Key::Space).start().runTo(2);
  EXPECT_TRUE(after.restarted());
  EXPECT_EQ(after.ini("rank"), -3);
  EXPECT_EQ(after.ini("currentFase"), 81);
}

TEST(Exits, SpaceWaitsForTheTutorialPopUpToClose) {
  Stage s = twoRacerStage();
  s.league.post = 1;
  // Frame 2 closes the pop-up; Space in that very frame still sees it open.
  RaceGame g(s, startingFile(true, 1));
  // Stopping at frame 3 shows that the early Space was dropped and not merely delayed, as the rank
  // is still -5. The second Space, at frame 4, restarts and brings it to -105.
  g.click(2, 640, 360).key(2, Key::Space).key(4, Key::Space).start().runTo(3);
  EXPECT_FALSE(g.restarted());
  EXPECT_EQ(g.ini("rank"), -5);
  g.runTo(4);
  EXPECT_TRUE(g.restarted());
  EXPECT_EQ(g.ini("rank"), -105);
}

TEST(Exits, BackspaceActsWhileThePopUpIsOpen) {
  Stage s = twoRacerStage();
  s.league.post = 1;
  RaceGame g(s, startingFile(true, 1));
  // No press closes the pop-up first, so unlike Space this exit must work with it still open.
  g.key(3, Key::Backspace).start().runTo(3);
  EXPECT_TRUE(g.roomChangedTo("room_SelectFases"));
  EXPECT_EQ(g.ini("msgs"), 0);
}

}  // namespace
}  // namespace race::testing
