#include "engine/random.h"

#include <chrono>

namespace engine {
namespace {

std::uint64_t splitmix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

Random::Random(std::optional<std::uint64_t> fixedSeed) {
  if (fixedSeed) sequence_.emplace(splitmix64(*fixedSeed));
  reseed();
}

void Random::reseed() {
  if (sequence_) {
    engine_.seed((*sequence_)());
    return;
  }
  // Two reseeds within one clock tick still differ through the counter.
  auto nanos = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(splitmix64(std::uint64_t(nanos) ^ splitmix64(++reseeds_)));
}

int Random::irandom(int n) {
  if (n <= 0) return 0;
  // Rejection keeps every value equally likely and the sequence the same on
  // every standard library, which a distribution object does not promise.
  const std::uint64_t range = std::uint64_t(n) + 1;
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return int(draw % range);
}

}  // namespace engine
