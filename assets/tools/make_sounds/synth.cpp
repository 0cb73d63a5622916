/*
 * Mixes sine-based notes into a buffer of doubles and converts it to floats. tone and glide
 * compute a note sample by sample and hand each value to add, which sums it into the buffer, so
 * notes may overlap and exceed 1 until finish scales them.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "wav_writer.h"

namespace tools {
namespace {

constexpr double kAttack = 0.004;   // seconds: no click at the start
constexpr double kRelease = 0.012;  // seconds: no click at the end

// Multiplies a rising and a falling ramp, so a note starts and ends at zero; 0.002 s into a long
// note the gain is 0.5.
double envelope(double t, double length) {
  const double attack = std::min(1.0, t / kAttack);
  const double release = std::clamp((length - t) / kRelease, 0.0, 1.0);
  return attack * release;
}

}  // namespace

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
double noteFrequency(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Track::Track(double seconds, bool wrap)
    : samples_(std::size_t(std::lround(seconds * kSampleRate)), 0.0), wrap_(wrap) {}

// Without wrap, samples outside the buffer are dropped. With it, index 130 in a buffer of 100
// lands on 30.
void Track::add(long index, double value) {
  const long size = long(samples_.size());
  if (wrap_) index %= size;
  if (index >= 0 && index < size) samples_[std::size_t(index)] += value;
}

void Track::tone(double start, double length, double frequency, double volume, double decay,
                 double brightness) {
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(length * kSampleRate);
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / kSampleRate;
    const double phase = 2 * M_PI * frequency * t;
    const double wave = std::sin(phase) + brightness * 0.5 * std::sin(2 * phase) +
                        brightness * 0.25 * std::sin(3 * phase);
    add(first + i, volume * wave * envelope(t, length) * std::exp(-t / decay));
  }
}

void Track::glide(double start, double length, double from, double to, double volume) {
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(length * kSampleRate);
  // Summed step by step because the frequency changes; f * t would give the wrong pitch.
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / kSampleRate;
    // Halfway from 220 to 880 this gives 440, not 550; both ends must be above zero.
    const double f = from * std::pow(to / from, t / length);  // even in pitch
    phase += 2 * M_PI * f / kSampleRate;
    const double wave = std::sin(phase) + 0.2 * std::sin(2 * phase);
    add(first + i, volume * wave * envelope(t, length));
  }
}

std::vector<float> Track::finish(double peak) const {
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent track has no peak to divide by, so it stays silent.
  const double gain = loudest > 0 ? peak / loudest : 0;
  std::vector<float> out;
  out.reserve(samples_.size());
  for (double s : samples_) out.push_back(float(s * gain));
  return out;
}

}  // namespace tools
