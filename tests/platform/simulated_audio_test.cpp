/*
 * Checks that simulated playback ends after the length of its WAV file, counted in the time handed
 * to advance and not in real time. The fixture writes short sound files, and the tests then play,
 * advance tick by tick and ask isPlaying. Looping, overlapping plays of one sound, full channels
 * and unreadable files are covered too.
 */
#include "platform/simulated_audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/runtime.h"
#include "tests/app/test_wav.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr double kTick = engine::kTickMicros;

class SimulatedAudioTest : public testing::Test {
 protected:
  // The body runs after audio_ has been built, so these files appear in a folder the player
  // already knows; the tests play them afterwards.
  SimulatedAudioTest() {
    apptest::writeWav(folder_ / "snd_Three.wav", 2205);  // 0.1 s: exactly three ticks
    apptest::writeWav(folder_ / "snd_Long.wav", 22050);  // one second
    std::ofstream(folder_ / "snd_Broken.wav") << "not a wav";
  }
  // Must stay above audio_: members are built in this order, and audio_ takes its path from the
  // folder.
  testsupport::TempFolder folder_;
  platform::SimulatedAudio audio_{folder_.path()};
};

TEST_F(SimulatedAudioTest, APlaybackLastsAsLongAsItsFile) {
  audio_.play("snd_Three", false, 0);
  for (int tick = 1; tick <= 2; ++tick) {
    audio_.advance(kTick);
    EXPECT_TRUE(audio_.isPlaying("snd_Three")) << "after tick " << tick;
  }
  audio_.advance(kTick);
  EXPECT_FALSE(audio_.isPlaying("snd_Three"));
}

TEST_F(SimulatedAudioTest, ALoopNeverEndsUntilStopped) {
  audio_.play("snd_Three", true, -1);
  // 3000 ticks are a thousand lengths of this three-tick sound.
  for (int tick = 0; tick < 3000; ++tick) audio_.advance(kTick);
  EXPECT_TRUE(audio_.isPlaying("snd_Three"));
  audio_.stop("snd_Three");
  EXPECT_FALSE(audio_.isPlaying("snd_Three"));
}

TEST_F(SimulatedAudioTest, EachPlayIsANewPlaybackAndStopEndsThemAll) {
  audio_.play("snd_Three", false, 0);
  audio_.advance(kTick);
  audio_.advance(kTick);
  audio_.play("snd_Three", false, 0);  // the first has one tick left
  audio_.advance(kTick);
  audio_.advance(kTick);
  EXPECT_TRUE(audio_.isPlaying("snd_Three"));  // the second, one tick left
  audio_.advance(kTick);
  EXPECT_FALSE(audio_.isPlaying("snd_Three"));

  audio_.play("snd_Long", false, 0);
  audio_.play("snd_Long", true, 0);
  audio_.stop("snd_Long");
  EXPECT_FALSE(audio_.isPlaying("snd_Long"));
  audio_.advance(kTick);
  EXPECT_FALSE(audio_.isPlaying("snd_Long"));
}

TEST_F(SimulatedAudioTest, WithEveryChannelBusyOnlyAHigherPriorityGetsIn) {
  // Fills the table with loops of priority 0, which cannot run out while the cases are tried.
  for (int c = 0; c < platform::ChannelTable::kChannels; ++c) audio_.play("snd_Long", true, 0);
  struct Case {
    int priority;
    bool plays;
  };
  // An equal priority is refused as well; 1 is the first that displaces a loop.
  for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}}) {
    // Clears what an earlier case may have left, so isPlaying answers for this play alone.
    audio_.stop("snd_Three");
    audio_.play("snd_Three", false, c.priority);
    EXPECT_EQ(audio_.isPlaying("snd_Three"), c.plays) << "priority " << c.priority;
  }
  // A playback that gave way is gone for good; the others play on.
  EXPECT_TRUE(audio_.isPlaying("snd_Long"));
}

TEST_F(SimulatedAudioTest, AMissingOrBrokenFileIsSilentNotFatal) {
  // One file does not exist and the other is not a WAV. Both are asked to loop, so a playback
  // wrongly begun would still be there after the tick.
  for (const char* sound : {"snd_Nowhere", "snd_Broken"}) {
    audio_.play(sound, true, 0);
    audio_.advance(kTick);
    EXPECT_FALSE(audio_.isPlaying(sound)) << sound;
  }
}

}  // namespace
