#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// The sounds that the build synthesised into its data folder.
std::vector<std::int16_t> loadSound(const std::string& name, SDL_AudioSpec& spec) {
  const std::filesystem::path file =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data" /
      "sounds" / (name + ".wav");
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
    ADD_FAILURE() << file << ": " << SDL_GetError();
    return {};
  }
  std::vector<std::int16_t> samples(length / 2);
  std::memcpy(samples.data(), buffer, samples.size() * 2);
  SDL_FreeWAV(buffer);
  return samples;
}

int biggestStep(const std::vector<std::int16_t>& s) {
  int step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

TEST(GameSounds, AreShortCleanSixteenBitFiles) {
  struct Case {
    const char* name;
    double shortest, longest;  // seconds
  };
  const Case cases[] = {{"snd_Click", 0.01, 0.1},
                        {"snd_BIP", 0.05, 0.5},
                        {"snd_Restart", 0.1, 0.8},
                        {"snd_Turbo", 0.1, 1.0},
                        {"snd_Music", 4, 60}};
  for (const Case& c : cases) {
    SDL_AudioSpec spec{};
    const std::vector<std::int16_t> samples = loadSound(c.name, spec);
    ASSERT_FALSE(samples.empty()) << c.name;
    EXPECT_EQ(spec.format, AUDIO_S16LSB) << c.name;
    const double seconds = double(samples.size()) / spec.channels / spec.freq;
    EXPECT_GE(seconds, c.shortest) << c.name;
    EXPECT_LE(seconds, c.longest) << c.name;
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000) << c.name << " is all but silent";
    EXPECT_LT(peak, 30000) << c.name << " reaches full scale and would clip when mixed";
    // Starts and ends quietly: no click at either end.
    EXPECT_LT(std::abs(samples.front()), 1000) << c.name;
    if (std::string(c.name) != "snd_Music") {
      EXPECT_LT(std::abs(samples.back()), 1000) << c.name;
    }
  }
}

TEST(GameSounds, TheMusicLoopHasNoSeam) {
  SDL_AudioSpec spec{};
  const std::vector<std::int16_t> music = loadSound("snd_Music", spec);
  ASSERT_GT(music.size(), 2u);
  // Looping jumps from the last sample to the first: that jump must be no
  // bigger than the steps inside the music.
  EXPECT_LE(std::abs(music.back() - music.front()), biggestStep(music));
  // The tune runs twice over the same chords, so the loop point and the bar
  // line halfway are reached from the same chord. The notes that ring over
  // the loop point must go on at the start: the start then sounds exactly as
  // the halfway bar does, where nothing is cut.
  const std::size_t tenth = std::size_t(spec.freq * spec.channels / 10);
  const std::size_t half = music.size() / 2;
  int difference = 0;
  for (std::size_t i = 0; i < tenth; ++i)
    difference = std::max(difference, std::abs(music[i] - music[half + i]));
  EXPECT_LT(difference, 100);
}

}  // namespace
