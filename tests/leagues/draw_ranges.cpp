/*
 * Checks racers' drawn values against inclusive ranges, each applying only to racers that pass its
 * tests. Racers go through add one at a time, which fails on a value out of bounds and remembers
 * it; expectEveryValueMet belongs after the last racer, when the remembered values can be
 * complete.
 */
#include "tests/leagues/draw_ranges.h"

#include <gtest/gtest.h>

namespace leagues::testing {

bool Range::applies(const RacerDraw& r) const {
  for (const Test& t : when)
    if (!t.holds(r)) return false;
  return true;
}

Range always(Attribute a, int lo, int hi) {
  return {{}, a, lo, hi};
}
Range where(Test t, Attribute a, int lo, int hi) {
  return {{t}, a, lo, hi};
}
Range whereBoth(Test t, Test u, Attribute a, int lo, int hi) {
  return {{t, u}, a, lo, hi};
}

RangeTally::RangeTally(std::vector<Range> ranges)
    : ranges_(std::move(ranges)), seen_(ranges_.size()) {}

void RangeTally::add(const RacerDraw& r) {
  for (std::size_t i = 0; i < ranges_.size(); ++i) {
    const Range& range = ranges_[i];
    if (!range.applies(r)) continue;
    const int v = r.get(range.attribute);
    EXPECT_GE(v, range.lo) << fieldName(range.attribute) << ", range " << i;
    EXPECT_LE(v, range.hi) << fieldName(range.attribute) << ", range " << i;
    seen_[i].insert(v);
  }
}

void RangeTally::expectEveryValueMet() const {
  // Counting distinct values is enough: 3..7 needs 7 - 3 + 1 = 5.
  for (std::size_t i = 0; i < ranges_.size(); ++i)
    EXPECT_EQ(static_cast<int>(seen_[i].size()), ranges_[i].hi - ranges_[i].lo + 1)
        << fieldName(ranges_[i].attribute) << ", range " << i << ": not every value drawn";
}

}  // namespace leagues::testing
