/*
 * Turns a stage's draw description into attribute values for its racers. The builder functions
 * assemble Steps and Tiers; drawStage() then walks them for each racer, rolling the dice and
 * storing results in a RacerDraw that later steps and conditions read back. The order of the rolls
 * is part of the result: the same dice sequence gives other racers if steps, tiers or racers are
 * visited differently.
 */
#include "leagues/draw_steps.h"

#include <algorithm>
#include <stdexcept>

namespace leagues {
namespace {

// Searches nested tiers too, since a rotation may sit inside a chain. It looks at what a racer
// could reach, not at what it will reach, so a rotation in a tier nobody enters still costs the
// stage its one roll.
bool needsRotation(const Steps& steps) {
  return std::any_of(steps.begin(), steps.end(), [](const Step& s) {
    if (s.kind == Step::Kind::Rotation) return true;
    return std::any_of(s.tiers.begin(), s.tiers.end(),
                       [](const Tier& t) { return needsRotation(t.steps); });
  });
}

bool needsRotation(const StageDraws& stage) {
  if (needsRotation(stage.each)) return true;
  return std::any_of(stage.own.begin(), stage.own.end(),
                     [](const RacerSteps& r) { return needsRotation(r.steps); });
}

// What one racer's steps work with: its values so far, its colour, the
// stage's rotation draw and the dice.
struct Drawing {
  // Refers to an element of drawStage()'s vector, which is sized beforehand and must not grow
  // while a Drawing exists.
  RacerDraw& racer;
  int colourIndex;
  int rotationDraw;
  Dice& dice;
};

// Declared ahead because the two overloads call each other: a chain step runs the list of steps in
// its tier.
void run(const Steps& steps, Drawing& d);

// Entry 1 is the first of the step's list.
void putEntry(const Step& s, int entry, RacerDraw& racer) {
  // Entries count from 1, as dice and rotationEntry() give them. The builders make an entry as
  // wide as the columns, which keeps values[i] in bounds.
  const std::vector<int>& values = s.entries[entry - 1];
  for (std::size_t i = 0; i < s.columns.size(); ++i) racer.put(s.columns[i], values[i]);
}

void run(const Step& s, Drawing& d) {
  switch (s.kind) {
    case Step::Kind::Range:
      d.racer.put(s.attribute, d.dice.roll(s.lo, s.hi));
      break;
    case Step::Kind::Fixed:
      d.racer.put(s.attribute, s.lo);
      break;
    // Base 12 less speed 5 and luck 4 gives 3. The result is not clamped, and an attribute not
    // drawn yet counts with its default, so the steps it depends on must come earlier.
    case Step::Kind::Derived: {
      int v = s.lo;
      for (Attribute a : s.minus) v -= d.racer.get(a);
      d.racer.put(s.attribute, v);
      break;
    }
    // One roll picks a whole entry, so values listed together stay together.
    case Step::Kind::Pick:
      putEntry(s, d.dice.roll(1, static_cast<int>(s.entries.size())), d.racer);
      break;
    // Makes no roll: the stage's single draw and the racer's colour settle the entry.
    case Step::Kind::Rotation:
      putEntry(s, rotationEntry(d.colourIndex, d.rotationDraw), d.racer);
      break;
    case Step::Kind::Chain:
      for (const Tier& t : s.tiers) {
        // Conditions see the values as they stand when the chain is reached. If no tier holds,
        // nothing is written.
        const bool holds =
            t.anyOf.empty() || std::any_of(t.anyOf.begin(), t.anyOf.end(),
                                           [&](const Condition& c) { return c.holds(d.racer); });
        if (holds) {
          run(t.steps, d);
          // Leaves the loop over the tiers, so values changed by the tier just run cannot let a
          // later tier hold as well.
          break;
        }
      }
      break;
  }
}

void run(const Steps& steps, Drawing& d) {
  for (const Step& s : steps) run(s, d);
}

Step ofKind(Step::Kind kind, Attribute a, int lo, int hi = 0) {
  Step s;
  s.kind = kind;
  s.attribute = a;
  s.lo = lo;
  s.hi = hi;
  return s;
}

// An entry of the wrong width is a typing slip in a table.
Step withEntries(Step::Kind kind, std::initializer_list<Attribute> columns, Entries entries) {
  // Needs at least one column, since the first is read here. A wrong width throws while the table
  // is being built, before any racer is drawn.
  Step s = ofKind(kind, *columns.begin(), 0);
  s.columns.assign(columns.begin(), columns.end());
  for (const std::vector<int>& e : entries) {
    if (e.size() != columns.size()) throw std::logic_error("a list entry of the wrong width");
    s.entries.push_back(e);
  }
  return s;
}

}  // namespace

// Marks the attribute as set even when the value equals its default; equality compares the marks
// too, so a drawn 0 differs from an unset 0.
void RacerDraw::put(Attribute a, int v) {
  value_[index(a)] = v;
  set_[index(a)] = true;
}

bool Test::holds(const RacerDraw& racer) const {
  const int v = racer.get(attribute);
  switch (compare) {
    case Compare::Is:
      return v == value;
    case Compare::AtLeast:
      return v >= value;
    case Compare::AtMost:
      return v <= value;
    case Compare::Below:
      return v < value;
  }
  return false;
}

Step range(Attribute a, int lo, int hi) {
  return ofKind(Step::Kind::Range, a, lo, hi);
}

Step fixed(Attribute a, int value) {
  return ofKind(Step::Kind::Fixed, a, value);
}

Step derived(Attribute a, int base, std::initializer_list<Attribute> minus) {
  Step s = ofKind(Step::Kind::Derived, a, base);
  s.minus.assign(minus.begin(), minus.end());
  return s;
}

// Wraps each value as an entry one column wide, so that putEntry() handles both forms of rotation.
// The array type fixes the four entries.
Step rotation(Attribute a, std::array<int, kRotationEntries> entries) {
  Step s = ofKind(Step::Kind::Rotation, a, 0);
  s.columns = {a};
  for (int e : entries) s.entries.push_back({e});
  return s;
}

Step rotation(std::initializer_list<Attribute> columns, Entries entries) {
  if (entries.size() != kRotationEntries) throw std::logic_error("a rotation has four entries");
  return withEntries(Step::Kind::Rotation, columns, entries);
}

Step pick(std::initializer_list<Attribute> columns, Entries entries) {
  // With no entries the pick would roll from 1 to 0, which is no range.
  if (entries.size() == 0) throw std::logic_error("a pick from an empty list");
  return withEntries(Step::Kind::Pick, columns, entries);
}

Step chain(std::initializer_list<Tier> tiers) {
  // The attribute is a filler: run() never reads it for a chain.
  Step s = ofKind(Step::Kind::Chain, Attribute::Speed, 0);
  s.tiers.assign(tiers.begin(), tiers.end());
  return s;
}

Test is(Attribute a, int v) {
  return {a, Compare::Is, v};
}
Test atLeast(Attribute a, int v) {
  return {a, Compare::AtLeast, v};
}
Test atMost(Attribute a, int v) {
  return {a, Compare::AtMost, v};
}
Test below(Attribute a, int v) {
  return {a, Compare::Below, v};
}

bool Condition::holds(const RacerDraw& racer) const {
  return std::all_of(allOf.begin(), allOf.end(), [&](const Test& t) { return t.holds(racer); });
}

// Both tests go into one condition and must hold together, whereas whenEither() makes two
// conditions of which one is enough.
Condition both(Test t, Test u) {
  Condition c(t);
  c.allOf.push_back(u);
  return c;
}

Tier when(Condition c, Steps steps) {
  return {{std::move(c)}, std::move(steps)};
}
Tier whenEither(Test t, Test u, Steps steps) {
  return {{t, u}, std::move(steps)};
}
// An empty condition list holds for any racer, so tiers placed after this one are never reached.
Tier otherwise(Steps steps) {
  return {{}, std::move(steps)};
}

// Steps of a racer's own replace the shared ones entirely. If a colour is listed twice, the first
// entry counts.
const Steps& StageDraws::stepsOf(int colourIndex) const {
  for (const RacerSteps& r : own) {
    if (r.colourIndex == colourIndex) return r.steps;
  }
  return each;
}

std::vector<RacerDraw> drawStage(const StageDraws& stage, int count, Dice& dice) {
  // Rolled before any racer's steps, and only where needed, so stages without a rotation do not
  // use up a roll. The 0 is then never read.
  const int r = needsRotation(stage) ? drawRotation(dice) : 0;
  std::vector<RacerDraw> racers(static_cast<std::size_t>(std::max(count, 0)));
  std::size_t first = 0;  // the steps each racer still has to make
  // With steps A and B and two racers, the rolls run A1, A2, B1, B2 instead of A1, B1, A2, B2.
  if (stage.firstStepsFirst) {
    for (int k = 1; k <= count; ++k) {
      Drawing d{racers[k - 1], k, r, dice};
      const Steps& steps = stage.stepsOf(k);
      if (!steps.empty()) run(steps.front(), d);
    }
    first = 1;
  }
  for (int k = 1; k <= count; ++k) {
    Drawing d{racers[k - 1], k, r, dice};
    const Steps& steps = stage.stepsOf(k);
    for (std::size_t i = first; i < steps.size(); ++i) run(steps[i], d);
  }
  // The distinct flag is not consulted here; drawnAlike() is the separate test for it.
  return racers;
}

// Compares each pair once and never a racer with itself, so an empty or single-racer list gives
// false.
bool drawnAlike(const std::vector<RacerDraw>& racers) {
  for (std::size_t a = 0; a < racers.size(); ++a)
    for (std::size_t b = a + 1; b < racers.size(); ++b)
      if (racers[a] == racers[b]) return true;
  return false;
}

}  // namespace leagues
