// Random numbers: a fixed seed repeats its rolls; every roll is in range.

#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

std::vector<int> rolls(engine::Random& random, int reseeds) {
  std::vector<int> out;
  for (int r = 0; r < reseeds; ++r) {
    random.reseed();
    for (int i = 0; i < 5; ++i) out.push_back(random.irandom(99) + 1);
  }
  return out;
}

TEST(Random, AFixedSeedGivesTheSameRollsAcrossReseeds) {
  engine::Random a(42), b(42), c(43);
  std::vector<int> first = rolls(a, 4);
  EXPECT_EQ(first, rolls(b, 4));
  EXPECT_NE(first, rolls(c, 4));
  // Each reseed moves on along the sequence instead of repeating it.
  EXPECT_NE(std::vector<int>(first.begin(), first.begin() + 5),
            std::vector<int>(first.begin() + 5, first.begin() + 10));
}

TEST(Random, ClockReseedsInARowDiffer) {
  engine::Random random;
  EXPECT_NE(rolls(random, 1), rolls(random, 1));
}

TEST(Random, IrandomCoversZeroToNInclusive) {
  engine::Random random(7);
  for (int n : {1, 2, 7, 100}) {
    std::vector<int> seen(n + 1);
    for (int i = 0; i < 200 * (n + 1); ++i) {
      int v = random.irandom(n);
      ASSERT_GE(v, 0);
      ASSERT_LE(v, n);
      ++seen[v];
    }
    for (int v = 0; v <= n; ++v) EXPECT_GT(seen[v], 0) << v << " of 0.." << n;
  }
  for (int n : {0, -1, -100}) EXPECT_EQ(random.irandom(n), 0);
}

}  // namespace
}  // namespace enginetest
