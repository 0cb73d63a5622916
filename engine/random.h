#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

// The game's random numbers. reseed() takes a high-resolution clock so that
// rolls in one frame differ; with a fixed seed (headless runs) each reseed
// takes the next value of a sequence made from that seed instead, so the same
// run gives the same rolls.
class Random {
 public:
  explicit Random(std::optional<std::uint64_t> fixedSeed = std::nullopt);

  void reseed();
  int irandom(int n);  // uniform whole number from 0 to n, both included

 private:
  std::mt19937_64 engine_;
  std::optional<std::mt19937_64> sequence_;  // set when the seed is fixed
  std::uint64_t reseeds_ = 0;
};

}  // namespace engine
