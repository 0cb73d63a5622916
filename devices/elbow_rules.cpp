/*
 * Steps an elbow's exit round the four sides, skipping its entry, and numbers side pairs for the
 * picture.
 */
#include "devices/elbow_rules.h"

#include <utility>

#include "common/heading.h"

namespace devices {

int nextElbowExit(int entry, int exit, bool upward) {
  int next = exit;
  do {
    // Upward 4 wraps to 1; downward 1 gives 3 % 4 + 1 = 4.
    next = upward ? next % 4 + 1 : (next + 2) % 4 + 1;
  } while (next == entry);
  return next;
}

int elbowFrame(int a, int b) {
  if (!common::isHeading(a) || !common::isHeading(b) || a == b) return -1;
  if (a > b) std::swap(a, b);
  // Pairs in order (1,2) (1,3) (1,4) (2,3) (2,4) (3,4).
  constexpr int firstOfRow[] = {0, 0, 3, 5};
  // For (2,4): 3 + (4 - 2 - 1) = 4.
  return firstOfRow[a] + (b - a - 1);
}

}  // namespace devices
