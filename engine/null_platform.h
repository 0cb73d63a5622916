#pragma once

#include <string_view>

#include "engine/platform_api.h"
#include "engine/runtime.h"

namespace engine {

// A platform that draws, plays and reads nothing, for runs that need only the
// runtime: the maze checker's probes, benchmarks and tests.

// Text of 10 pixels a code point and lines 20 pixels apart.
class FixedWidthMetrics : public FontMetrics {
 public:
  static constexpr double kCharWidth = 10, kLineHeight = 20;
  double textWidth(std::string_view, std::string_view utf8) const override {
    double n = 0;
    for (unsigned char c : utf8)
      if ((c & 0xC0) != 0x80) ++n;
    return n * kCharWidth;
  }
  double lineHeight(std::string_view) const override { return kLineHeight; }
};

class NullRenderer : public Renderer {
 public:
  void beginFrame(const ViewRect&) override {}
  void submit(const DrawCall&) override {}
  void endFrame() override {}
  const FontMetrics& metrics() const override { return metrics_; }

 private:
  FixedWidthMetrics metrics_;
};

class NullAudio : public AudioDevice {
 public:
  void play(std::string_view, bool) override {}
  void stop(std::string_view) override {}
  bool isPlaying(std::string_view) const override { return false; }
};

class NoEvents : public EventSource {
 public:
  InputFrame poll(long) override { return {}; }
};

// Every frame lasts exactly one tick.
class TickClock : public FrameClock {
 public:
  double tick() override { return kTickMicros; }
};

}  // namespace engine
