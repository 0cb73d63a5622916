#pragma once

#include <set>
#include <vector>

#include "leagues/draw_steps.h"

namespace leagues::testing {

// A range of a league table: among the racers for whom every test of `when`
// holds (none: every racer), `attribute` takes every value of lo..hi and no
// other.
struct Range {
  std::vector<Test> when;
  Attribute attribute;
  int lo, hi;

  bool applies(const RacerDraw& r) const;
};
Range always(Attribute a, int lo, int hi);
Range where(Test t, Attribute a, int lo, int hi);
Range whereBoth(Test t, Test u, Attribute a, int lo, int hi);

// Racers' draws checked against ranges as they come, and at the end whether
// every value of every range was met.
class RangeTally {
 public:
  explicit RangeTally(std::vector<Range> ranges);
  void add(const RacerDraw& r);
  void expectEveryValueMet() const;

 private:
  std::vector<Range> ranges_;
  std::vector<std::set<int>> seen_;
};

}  // namespace leagues::testing
