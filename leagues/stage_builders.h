#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "devices/box_effects.h"
#include "leagues/draw_steps.h"
#include "leagues/league_table.h"

namespace leagues {

// Builders that let a league table read row by row: a stage's tiered draws
// and its box rows. Its race rules are built by `race`
// (stage_rules.h).

// One cell of a tier table: a range lo..hi (a fixed value where lo is hi,
// which takes no draw), or with `minus` a value derived from earlier ones.
struct TierCell {
  TierCell(int low, int high) : lo(low), hi(high) {}
  TierCell(std::pair<int, int> r) : lo(r.first), hi(r.second) {}
  int lo = 0, hi = 0;
  std::vector<Attribute> minusOf;
};
// `base` less the racer's values of `attributes`, e.g. 12 - speed - luck.
TierCell minus(int base, std::initializer_list<Attribute> attributes);

// A tier table: the columns are the attributes each row draws, in the order
// they are drawn; each row gives a cell per column, the conditions that pick
// it (none: the row takes every racer the rows above it did not) and the
// steps, a sub-tier say, that follow its cells.
struct TierRow {
  std::vector<Condition> anyOf;
  std::vector<TierCell> cells;
  Steps then = {};
};
Step tierTable(std::initializer_list<Attribute> columns, std::initializer_list<TierRow> rows);

// A box row: what a box does, attribute by attribute; attributes it leaves
// alone are not named.
struct BoxChange {
  Attribute attribute;
  devices::BoxOperation operation;
};
devices::BoxRow box(int number, std::initializer_list<BoxChange> changes);
devices::BoxRow everyBox(std::initializer_list<BoxChange> changes);

}  // namespace leagues
