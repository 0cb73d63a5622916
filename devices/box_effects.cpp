/*
 * Applies a row's change to one attribute; a changed speed stops at 1, so 2 - 3 gives 1.
 */
#include "devices/box_effects.h"

#include <algorithm>

namespace devices {

double applyBoxChange(const BoxRow& row, common::Attribute a, double value) {
  const BoxOperation& change = row.change(a);
  if (!change.present()) return value;
  const double changed = change.apply(value);
  return a == common::Attribute::Speed ? std::max(changed, kLowestBoxSpeed) : changed;
}

}  // namespace devices
