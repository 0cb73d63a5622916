/*
 * Checks how an elbow chooses its next exit from the entry side and the current exit, and which
 * picture frame belongs to a pair of open sides. Sides are numbered 1 to 4. The exit rule is
 * tested twice, against a full table and as a cycle of three turns.
 */
#include "devices/elbow_rules.h"

#include <gtest/gtest.h>

namespace devices {
namespace {

// nextUpward is expected when the last argument is true. For entry 2 and exit 1, upward skips 2
// and gives 3, and downward wraps round to 4.
struct RotationCase {
  int entry, exit;
  int nextUpward, nextDownward;  // `mais`, `menos`
};

// The whole rotation table: every entry side, every exit, both senses.
TEST(ElbowRules, TurnsTheExitOneStepSkippingTheEntry) {
  const RotationCase cases[] = {
      {1, 2, 3, 4}, {1, 3, 4, 2}, {1, 4, 2, 3},  //
      {2, 1, 3, 4}, {2, 3, 4, 1}, {2, 4, 1, 3},  //
      {3, 1, 2, 4}, {3, 2, 4, 1}, {3, 4, 1, 2},  //
      {4, 1, 2, 3}, {4, 2, 3, 1}, {4, 3, 1, 2},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "entry " << c.entry << " exit " << c.exit);
    EXPECT_EQ(nextElbowExit(c.entry, c.exit, true), c.nextUpward);
    EXPECT_EQ(nextElbowExit(c.entry, c.exit, false), c.nextDownward);
  }
}

TEST(ElbowRules, ThreeServicesUseEachExitOnce) {
  for (int entry = 1; entry <= 4; ++entry) {
    for (bool upward : {true, false}) {
      // The side after the entry, with 4 wrapping to 1, so the walk never starts on the entry
      // itself.
      const int first = entry % 4 + 1;
      int exit = first, seen = 0;
      for (int i = 0; i < 3; ++i) {
        EXPECT_NE(exit, entry);
        seen |= 1 << exit;
        exit = nextElbowExit(entry, exit, upward);
      }
      EXPECT_EQ(exit, first) << "entry " << entry;
      // Bits 1 to 4 stand for the sides. For entry 2 the mask is 0b11010, and three turns can fill
      // its three bits only by using each exit once.
      EXPECT_EQ(seen, 0b11110 & ~(1 << entry)) << "entry " << entry;
    }
  }
}

TEST(ElbowRules, PicturesTheOpenSides) {
  // The order of the two sides makes no difference. A side of 0 or 5, or the same side twice,
  // gives -1.
  const struct {
    int a, b, frame;
  } cases[] = {
      {1, 2, 0},  {2, 1, 0},  {1, 3, 1},  {3, 1, 1},  {1, 4, 2},  {4, 1, 2},
      {2, 3, 3},  {3, 2, 3},  {2, 4, 4},  {4, 2, 4},  {3, 4, 5},  {4, 3, 5},
      {0, 2, -1}, {2, 0, -1}, {0, 0, -1}, {3, 3, -1}, {5, 1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(elbowFrame(c.a, c.b), c.frame) << c.a << "," << c.b;
}

}  // namespace
}  // namespace devices
