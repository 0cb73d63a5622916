#pragma once

namespace common {

// The learning threshold that a racer's intelligence 1 to 5 gives: how many
// failures it takes before an attribute improves, fewer the cleverer it is.
// 0 for any other value, which sets no threshold.
inline constexpr int learningLimit(double intelligence) {
  if (intelligence == 1) return 10;
  if (intelligence == 2) return 8;
  if (intelligence == 3) return 6;
  if (intelligence == 4) return 4;
  if (intelligence == 5) return 3;
  return 0;
}

}  // namespace common
