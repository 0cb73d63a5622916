// make_sounds OUT_FOLDER
// Synthesises the game's sounds as 16-bit WAV files: soft, short effects and
// a seamless music loop.
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "synth.h"
#include "wav_writer.h"

namespace {

using tools::noteFrequency;
using tools::Track;

std::vector<float> click() {
  Track t(0.04, false);
  t.tone(0, 0.04, 1500, 1.0, 0.008, 0.2);
  t.tone(0, 0.04, 3000, 0.3, 0.004, 0.0);
  return t.finish(0.45);
}

std::vector<float> bip() {
  Track t(0.18, false);
  t.tone(0, 0.18, noteFrequency(83), 1.0, 0.5, 0.2);
  return t.finish(0.5);
}

std::vector<float> restart() {
  Track t(0.32, false);
  const int notes[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) t.tone(0.08 * i, 0.16, noteFrequency(notes[i]), 1.0, 0.12, 0.3);
  return t.finish(0.5);
}

std::vector<float> turbo() {
  Track t(0.45, false);
  t.glide(0, 0.45, 220, 880, 1.0);
  t.glide(0, 0.45, 330, 1320, 0.35);
  return t.finish(0.45);
}

// Eight bars at 120 beats a minute over C, G, A minor and F, twice: pads,
// bass on the first and third beats, and an arpeggio that changes its
// pattern the second time round. Tails wrap to the start: no seam.
std::vector<float> music() {
  constexpr double kBeat = 0.5, kBar = 4 * kBeat;
  const int chords[4][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
  const int roots[4] = {36, 43, 45, 41};
  const int patterns[2][8] = {{0, 1, 2, 1, 0, 1, 2, 1}, {0, 2, 1, 2, 0, 2, 1, 2}};
  Track t(8 * kBar, true);
  for (int bar = 0; bar < 8; ++bar) {
    const int chord = bar % 4;
    const double start = bar * kBar;
    for (int note : chords[chord]) t.tone(start, kBar * 1.2, noteFrequency(note), 0.10, 1.6, 0.1);
    for (int beat : {0, 2})
      t.tone(start + beat * kBeat, 0.45, noteFrequency(roots[chord]), 0.30, 0.35, 0.5);
    for (int step = 0; step < 8; ++step) {
      const int note = chords[chord][patterns[bar / 4][step]] + 12;
      t.tone(start + step * kBeat / 2, 0.22, noteFrequency(note), 0.11, 0.15, 0.4);
    }
  }
  return t.finish(0.4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds OUT_FOLDER\n";
    return 2;
  }
  const std::map<std::string, std::function<std::vector<float>()>> sounds = {
      {"snd_Click", click}, {"snd_BIP", bip},     {"snd_Restart", restart},
      {"snd_Turbo", turbo}, {"snd_Music", music},
  };
  try {
    std::filesystem::create_directories(argv[1]);
    for (const auto& [name, make] : sounds)
      tools::writeWav(std::filesystem::path(argv[1]) / (name + ".wav"), make());
  } catch (const std::exception& e) {
    std::cerr << "make_sounds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
