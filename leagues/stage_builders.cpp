/*
 * Turns the short notation of the league tables into draw steps and box rows. Each tier cell
 * becomes one step for the attribute of its column, and each box change fills the slot of its
 * attribute; malformed rows throw std::logic_error.
 */
#include "leagues/stage_builders.h"

#include <stdexcept>

namespace leagues {
namespace {

Step cellStep(Attribute a, const TierCell& c) {
  // Must be tested first: minus() sets lo and hi both to the base, so its cell would otherwise
  // pass for a fixed value.
  if (!c.minusOf.empty()) {
    Step s = derived(a, c.lo, {});
    s.minus = c.minusOf;
    return s;
  }
  return c.lo == c.hi ? fixed(a, c.lo) : range(a, c.lo, c.hi);
}

devices::BoxRow boxRow(int number, std::initializer_list<BoxChange> changes) {
  devices::BoxRow row;
  row.box = number;
  for (const BoxChange& c : changes) {
    devices::BoxOperation& cell = row.changes[common::indexOf(c.attribute)];
    // One change per attribute: a second is a typing slip in a table.
    if (cell.present()) throw std::logic_error("a box row changes an attribute twice");
    cell = c.operation;
  }
  return row;
}

}  // namespace

TierCell minus(int base, std::initializer_list<Attribute> attributes) {
  TierCell c(base, base);
  c.minusOf.assign(attributes.begin(), attributes.end());
  return c;
}

Step tierTable(std::initializer_list<Attribute> columns, std::initializer_list<TierRow> rows) {
  std::vector<Tier> tiers;
  for (const TierRow& row : rows) {
    // A row shorter or longer than the columns is a typing slip in a table.
    if (row.cells.size() != columns.size()) throw std::logic_error("tier row of the wrong width");
    Tier t{row.anyOf, {}};
    auto column = columns.begin();
    for (const TierCell& cell : row.cells) t.steps.push_back(cellStep(*column++, cell));
    // Steps from `then` go last, so they can read what this row's cells drew.
    t.steps.insert(t.steps.end(), row.then.begin(), row.then.end());
    tiers.push_back(std::move(t));
  }
  Step s = chain({});
  s.tiers = std::move(tiers);
  return s;
}

devices::BoxRow box(int number, std::initializer_list<BoxChange> changes) {
  return boxRow(number, changes);
}

devices::BoxRow everyBox(std::initializer_list<BoxChange> changes) {
  return boxRow(devices::BoxRow::kEveryBox, changes);
}

}  // namespace leagues
