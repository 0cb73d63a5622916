/*
 * Holds the racers drawn for a stage against the stage's own steps. The constructor walks the
 * steps once and notes each part with something to reach, keyed by the address of its step or
 * tier. check() then replays the steps for each racer, copying values into a fresh racer as the
 * steps account for them, and compares the two at the end. Reached values pile up across calls, so
 * unreached() belongs after the last build. The stage is kept by reference: it must outlive this
 * object, and its steps must not move.
 */
#include "tests/leagues/table_meaning.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "common/colours.h"
#include "leagues/draw_kinds.h"

namespace leagues::testing {
namespace {

// The cap covers all builds together; faults past it are dropped silently.
constexpr std::size_t kFaultsKept = 20;

std::string colourName(int colourIndex) {
  return std::string(common::colour(colourIndex).word);
}

std::string rangeText(const Step& s) {
  std::ostringstream o;
  o << common::fieldOf(s.attribute) << " " << s.lo << ".." << s.hi;
  return o.str();
}

// The entry of a pick or rotation that the racer holds, 1 first; 0: none.
int entryHeld(const Step& s, const RacerDraw& drawn) {
  // The first entry that matches in every column wins. An unset column never matches, even if its
  // default value equals the entry's.
  for (std::size_t e = 0; e < s.entries.size(); ++e) {
    bool all = true;
    for (std::size_t c = 0; c < s.columns.size(); ++c)
      all = all && drawn.isSet(s.columns[c]) && drawn.get(s.columns[c]) == s.entries[e][c];
    if (all) return static_cast<int>(e) + 1;
  }
  return 0;
}

// The stage's rotation draw r under which colour k takes `entry`.
int rotationFor(int colourIndex, int entry) {
  // Inverts rotationEntry by trying each draw in turn; 0 means that no draw gives this colour the
  // entry.
  for (int r = 1; r <= kRotationEntries; ++r)
    if (rotationEntry(colourIndex, r) == entry) return r;
  return 0;
}

}  // namespace

TableMeaning::TableMeaning(const StageDraws& stage, int racers) : stage_(stage), racers_(racers) {
  name(stage.each, "every racer");
  for (const RacerSteps& own : stage.own) name(own.steps, colourName(own.colourIndex));
}

// Calls itself for the steps inside a tier, so names nest, as in "every racer step 3 tier 2 step
// 1".
void TableMeaning::name(const Steps& steps, const std::string& where) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    const std::string here = where + " step " + std::to_string(i + 1);
    switch (s.kind) {
      case Step::Kind::Range:
        // Both ends count: a range 3..7 expects 5 values.
        parts_[&s] = {here + " (" + rangeText(s) + ")", s.hi - s.lo + 1, {}};
        break;
      case Step::Kind::Pick:
        parts_[&s] = {here + " (list pick)", static_cast<int>(s.entries.size()), {}};
        break;
      case Step::Kind::Rotation:
        parts_[&s] = {here + " (rotation)", kRotationEntries, {}};
        break;
      case Step::Kind::Chain:
        for (std::size_t t = 0; t < s.tiers.size(); ++t) {
          const std::string tier = here + " tier " + std::to_string(t + 1);
          // A tier is reached in full once a single racer has taken it.
          parts_[&s.tiers[t]] = {tier, 1, {}};
          name(s.tiers[t].steps, tier);
        }
        break;
      // These leave no choice to cover, so they get no part; walk() still judges their values.
      case Step::Kind::Fixed:
      case Step::Kind::Derived:
        break;
    }
  }
}

void TableMeaning::check(const std::vector<RacerDraw>& racers, const std::string& build) {
  build_ = build.empty() ? "" : build + ": ";
  // A wrong count is noted but does not end the check: the racers present are still walked.
  if (static_cast<int>(racers.size()) != racers_)
    fault("the stage draws " + std::to_string(racers.size()) + " racers, the room holds " +
          std::to_string(racers_));
  // All racers of a build share one draw per rotation, while the next build may draw another, so
  // the old ones must go.
  rotationOfBuild_.clear();
  const RacerDraw defaults;
  for (std::size_t i = 0; i < racers.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    RacerDraw held;
    walk(stage_.stepsOf(k), racers[i], held, k);
    for (const Attribute attribute : common::kAttributes) {
      const std::string what = colourName(k) + " " + std::string(common::fieldOf(attribute));
      if (racers[i].isSet(attribute) != held.isSet(attribute))
        fault(what + (held.isSet(attribute) ? " is not set" : " is set by no step"));
      else if (!held.isSet(attribute) && racers[i].get(attribute) != defaults.get(attribute))
        fault(what + " leaves the racer's default");
    }
  }
}

void TableMeaning::walk(const Steps& steps, const RacerDraw& drawn, RacerDraw& held,
                        int colourIndex) {
  for (const Step& s : steps) walk(s, drawn, held, colourIndex);
}

void TableMeaning::walk(const Step& s, const RacerDraw& drawn, RacerDraw& held, int colourIndex) {
  const std::string who = colourName(colourIndex) + " ";
  const int v = drawn.get(s.attribute);
  switch (s.kind) {
    case Step::Kind::Range:
      if (v < s.lo || v > s.hi)
        fault(who + std::string(common::fieldOf(s.attribute)) + " " + std::to_string(v) +
              " outside " + rangeText(s));
      parts_[&s].reached.insert(v);
      held.put(s.attribute, v);
      break;
    case Step::Kind::Fixed:
      if (v != s.lo)
        fault(who + std::string(common::fieldOf(s.attribute)) + " " + std::to_string(v) +
              ", fixed at " + std::to_string(s.lo));
      held.put(s.attribute, v);
      break;
    case Step::Kind::Derived: {
      // With lo 20 and two subtracted attributes held at 5 and 7, the value wanted is 8. The
      // operands must have been put in `held` by earlier steps.
      const int want = std::accumulate(s.minus.begin(), s.minus.end(), s.lo,
                                       [&](int acc, Attribute a) { return acc - held.get(a); });
      if (v != want)
        fault(who + std::string(common::fieldOf(s.attribute)) + " " + std::to_string(v) +
              ", derived it is " + std::to_string(want));
      held.put(s.attribute, v);
      break;
    }
    case Step::Kind::Pick:
    case Step::Kind::Rotation: {
      const int entry = entryHeld(s, drawn);
      if (entry == 0) fault(who + "holds no entry of " + parts_[&s].name);
      if (entry != 0 && s.kind == Step::Kind::Pick) {
        parts_[&s].reached.insert(entry);
      } else if (entry != 0) {
        // Racers of different colours may hold different entries under one rotation, so the draws
        // behind the entries are compared, not the entries.
        const int r = rotationFor(colourIndex, entry);
        auto [it, first] = rotationOfBuild_.emplace(&s, r);
        if (!first && it->second != r)
          fault(who + "takes an entry of another rotation than the racers before it");
        parts_[&s].reached.insert(r);
      }
      // Done even when no entry matched, so that later conditions and derived values can still
      // read these columns.
      for (Attribute a : s.columns) held.put(a, drawn.get(a));
      break;
    }
    case Step::Kind::Chain:
      for (const Tier& t : s.tiers) {
        // Conditions read `held`, hence only what earlier steps have placed. The first tier that
        // holds is taken and the rest are passed over; a tier without conditions holds for every
        // racer.
        const bool holds =
            t.anyOf.empty() || std::any_of(t.anyOf.begin(), t.anyOf.end(),
                                           [&](const Condition& c) { return c.holds(held); });
        if (!holds) continue;
        parts_[&t].reached.insert(1);
        walk(t.steps, drawn, held, colourIndex);
        break;
      }
      break;
  }
}

void TableMeaning::fault(const std::string& line) {
  if (faults_.size() < kFaultsKept) faults_.push_back(build_ + line);
}

std::vector<std::string> TableMeaning::unreached() const {
  std::vector<std::string> out;
  for (const auto& [key, part] : parts_) {
    (void)key;
    if (static_cast<int>(part.reached.size()) < part.expected)
      out.push_back(part.name + ": reached " + std::to_string(part.reached.size()) + " of " +
                    std::to_string(part.expected));
  }
  // The map is ordered by address, which can differ from run to run; sorting by text keeps the
  // report stable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace leagues::testing
