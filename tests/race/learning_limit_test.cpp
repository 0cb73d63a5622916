// The one rule that turns a racer's intelligence into its learning threshold.
#include <gtest/gtest.h>

#include "common/learning.h"

namespace {

TEST(LearningLimit, TheCleverARacerTheFewerFailuresItTakes) {
  struct Case {
    double intelligence;
    int limit;
  };
  const Case cases[] = {{1, 10}, {2, 8}, {3, 6}, {4, 4}, {5, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(common::learningLimit(c.intelligence), c.limit) << "intelligence " << c.intelligence;
}

// A racer without intelligence, or with a value no table draws, keeps the
// threshold it has.
TEST(LearningLimit, OtherValuesSetNoThreshold) {
  for (double intelligence : {0.0, -1.0, 6.0, 10.0, 2.5})
    EXPECT_EQ(common::learningLimit(intelligence), 0) << "intelligence " << intelligence;
}

}  // namespace
