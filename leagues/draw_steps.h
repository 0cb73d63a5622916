#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "common/attribute.h"
#include "leagues/draw_kinds.h"

namespace leagues {

using common::Attribute;

// One racer's attributes as its stage sets them. An attribute the stage does
// not set keeps the racer's own default (0, attraction 10) and is not written.
class RacerDraw {
 public:
  int get(Attribute a) const { return value_[index(a)]; }
  bool isSet(Attribute a) const { return set_[index(a)]; }
  void put(Attribute a, int v);
  bool operator==(const RacerDraw&) const = default;

 private:
  static int index(Attribute a) { return common::indexOf(a); }
  std::array<int, common::kAttributeCount> value_{0, 0, 0, 10, 0, 0};
  std::array<bool, common::kAttributeCount> set_{};
};

// A test on a value the racer already holds in this stage.
enum class Compare { Is, AtLeast, AtMost, Below };
struct Test {
  Attribute attribute;
  Compare compare;
  int value;

  bool holds(const RacerDraw& racer) const;
};

// Tests that must all hold at once; one test alone converts to it.
struct Condition {
  Condition(Test t) : allOf{t} {}
  std::vector<Test> allOf;

  bool holds(const RacerDraw& racer) const;
};
Condition both(Test t, Test u);

struct Step;
using Steps = std::vector<Step>;

// One tier of a chain: its steps are taken when any of its conditions holds.
// A tier without conditions ("otherwise") takes every racer that reaches it.
struct Tier {
  std::vector<Condition> anyOf;
  Steps steps;
};

// One step of a racer's draws: a uniform range, a fixed value, a value
// derived from earlier ones, an entry picked from a list, an entry of the
// stage's rotation, and a chain of tiers (whose steps may hold chains of
// their own: sub-tiers).
struct Step {
  enum class Kind { Range, Fixed, Derived, Pick, Rotation, Chain };
  Kind kind = Kind::Fixed;
  Attribute attribute = Attribute::Speed;
  int lo = 0, hi = 0;            // range lo..hi; a fixed value or a derived base is lo
  std::vector<Attribute> minus;  // derived: lo minus these values
  // Pick and rotation: the attributes each entry gives, and the entries in
  // entry order, each a value per attribute.
  std::vector<Attribute> columns;
  std::vector<std::vector<int>> entries;
  std::vector<Tier> tiers;  // chain: tried in order, the first that holds is taken
};
using Entries = std::initializer_list<std::vector<int>>;

// Builders, so that a stage's draws read as one line each.
Step range(Attribute a, int lo, int hi);
Step fixed(Attribute a, int value);
// `base` minus the racer's values of `minus`, e.g. focus = 12 - speed - luck.
Step derived(Attribute a, int base, std::initializer_list<Attribute> minus);
// The racer of colour index k takes entry ((k + r - 2) mod 4) + 1, with one
// draw r of 1 to 4 made for the whole stage before any racer's draws.
Step rotation(Attribute a, std::array<int, kRotationEntries> entries);
// The same with entries of several attributes, e.g. a speed and a luck.
Step rotation(std::initializer_list<Attribute> columns, Entries entries);
// List pick: each racer, with a draw of its own, takes one of the entries,
// each as likely; two racers may take the same entry.
Step pick(std::initializer_list<Attribute> columns, Entries entries);
Step chain(std::initializer_list<Tier> tiers);

Test is(Attribute a, int v);
Test atLeast(Attribute a, int v);
Test atMost(Attribute a, int v);
Test below(Attribute a, int v);
Tier when(Condition c, Steps steps);
Tier whenEither(Test t, Test u, Steps steps);  // either test holding takes the tier
Tier otherwise(Steps steps);

// Every racer's draws in one stage: `each` for every racer, unless the racer
// has steps of its own.
struct RacerSteps {
  int colourIndex;
  Steps steps;
};
// The racer count is the maze's: the stage draws for the racers its room
// holds.
struct StageDraws {
  Steps each = {};
  std::vector<RacerSteps> own = {};  // racers whose copy of the template differs
  // Every racer makes its first step, RED first, before any racer makes the
  // rest of its steps.
  bool firstStepsFirst = false;
  // Racers may not race on the same draws: two that drew alike build the room
  // again, which draws afresh.
  bool distinct = false;

  const Steps& stepsOf(int colourIndex) const;
};

// Draws a stage: the rotation's draw first where a step needs it, then the
// racers in colour order, RED first, each making all its steps before the
// next starts (its first step before any racer's others where the stage says
// so). Element k - 1 holds the racer of colour index k.
// `racers` is the count of the first colours the room holds.
std::vector<RacerDraw> drawStage(const StageDraws& stage, int racers, Dice& dice);

// Whether two of the racers hold the same values.
bool drawnAlike(const std::vector<RacerDraw>& racers);

}  // namespace leagues
