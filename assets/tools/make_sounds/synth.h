#pragma once

#include <vector>

namespace tools {

// A mono buffer that notes are mixed into. With `wrap`, sound that runs past
// the end continues at the start, so a loop has no seam.
class Track {
 public:
  Track(double seconds, bool wrap);

  // A soft tone: a sine with a few quiet harmonics, a short attack and an
  // exponential decay, then a release that ends at `length`.
  void tone(double start, double length, double frequency, double volume, double decay,
            double brightness = 0.3);
  // A tone whose pitch glides from `from` to `to` over its length.
  void glide(double start, double length, double from, double to, double volume);

  // Scales the peak to `peak`, so every sound sits at the same loudness.
  std::vector<float> finish(double peak) const;

 private:
  void add(long index, double value);
  std::vector<double> samples_;
  bool wrap_;
};

double noteFrequency(int midi);

}  // namespace tools
