// The box rows of the Intermediate and Average stages reach the racers: each
// stage's race, run to its end, leaves every racer with what the boxes on its
// way made of its drawn attributes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "common/colours.h"
#include "tests/leagues/stage_player.h"

namespace leagues::testing {
namespace {

// speed, luck, focus, attraction
using Record = std::array<int, 4>;
constexpr std::array<const char*, 4> kFields{"manSpeed", "manLucky", "manFoco", "manAtrat"};

Record recordOf(LeagueWorld& w, int colour) {
  Record r{};
  for (std::size_t i = 0; i < kFields.size(); ++i)
    r[i] = static_cast<int>(w.get(std::string(common::colour(colour).object), kFields[i]));
  return r;
}

struct BoxCase {
  const char* name;
  StageOf stage;
  int racers;
  // Whether `after` is what the stage's boxes make of `drawn`.
  std::function<bool(const Record& drawn, const Record& after)> expected;
};
void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << c.name;
}

// Every racer passes at least two of the boxes that add one below a bound.
bool atLeastTwoBoundedAdds(const Record& d, const Record& a) {
  auto grown = [](int drawn, int after, int bound) {
    return after >= std::min(drawn + 2, bound) && after <= std::max(drawn, bound);
  };
  return grown(d[0], a[0], 8) && grown(d[1], a[1], 8) && grown(d[2], a[2], 10) && a[3] == d[3];
}

const BoxCase kCases[] = {
    {"Int_05",
     {2, 5},
     4,
     [](const Record& d, const Record& a) {
       return a == Record{3, 6, 6, d[3]};
     }},
    {"Int_06",
     {2, 6},
     4,
     [](const Record& d, const Record& a) {
       return a == Record{6, 4, 10, d[3]};
     }},
    {"Int_10", {2, 10}, 8, atLeastTwoBoundedAdds},
    // One way runs through box 1 (focus 3), the other through box 2 (speed 9).
    {"Ave_01",
     {3, 1},
     8,
     [](const Record& d, const Record& a) {
       return (a[2] == 3 || a[0] == 9) && a[1] == d[1] && a[3] == d[3];
     }},
    // Box 1 then box 2, each once.
    {"Ave_04",
     {3, 4},
     8,
     [](const Record& d, const Record& a) {
       return a == Record{9, d[1] - 1, d[2] + 1, d[3] - 1};
     }},
    {"Ave_05",
     {3, 5},
     4,
     [](const Record& d, const Record& a) {
       return a == Record{9, d[1] + 2, d[2] + 2, d[3] - 2};
     }},
};

class IntAveBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(IntAveBoxes, LeaveEveryRacerWithWhatItsRowsMake) {
  const BoxCase& c = GetParam();
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    StagePlan plan;
    plan.racers = c.racers;
    LeagueWorld w(c.stage, {{"msgs", 1}}, playStage(plan).events, seed);
    w.frames(1);
    std::vector<Record> drawn;
    for (int k = 1; k <= c.racers; ++k) drawn.push_back(recordOf(w, k));
    ASSERT_TRUE(raceToTheEnd(w, 30L * 400).ended) << "seed " << seed;
    for (int k = 1; k <= c.racers; ++k) {
      const Record after = recordOf(w, k);
      const Record& d = drawn[k - 1];
      EXPECT_TRUE(c.expected(d, after))
          << common::colour(k).word << " seed " << seed << ": drawn " << d[0] << "/" << d[1] << "/"
          << d[2] << "/" << d[3] << ", after " << after[0] << "/" << after[1] << "/" << after[2]
          << "/" << after[3];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, IntAveBoxes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leagues::testing
