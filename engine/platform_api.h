#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/draw.h"
#include "engine/input.h"

namespace engine {

// What the runtime asks of the platform: a window and renderer (or a
// recorder), a sound device (or a silent one), the player's input (or a
// script) and a frame clock (or a fixed one). platform/ implements them.

struct ViewRect {
  double x = 0, y = 0, width = 1280, height = 720;  // the room area shown
  std::uint32_t background = 0;  // blue-green-red, behind everything the room draws
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(const ViewRect& view) = 0;
  // Calls arrive in drawing order: room layer (already sorted by depth), then
  // the screen layer.
  virtual void submit(const DrawCall& call) = 0;
  virtual void endFrame() = 0;
  virtual const FontMetrics& metrics() const = 0;
  // Loads a sprite's image ahead of its first draw, so that the frame that
  // first draws it need not stop to load it (an image larger than the screen
  // is kept only as prepare() says). Renderers that hold no images ignore it.
  virtual void preload(std::string_view sprite) { (void)sprite; }
  // The sprite may be drawn in a frame soon: a renderer that holds images
  // loads it over the coming frames, a share in each, and keeps it for as
  // long as it is prepared or drawn in every frame. Asked while drawing.
  virtual void prepare(std::string_view sprite) { (void)sprite; }
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void play(std::string_view sound, bool loop) = 0;
  // A play that carries its priority: with every channel busy, a playback of
  // lower priority gives way to it. Devices without channels ignore it.
  virtual void play(std::string_view sound, bool loop, int priority) {
    (void)priority;
    play(sound, loop);
  }
  virtual void stop(std::string_view sound) = 0;
  virtual bool isPlaying(std::string_view sound) const = 0;
  // Called once per frame with the frame time, so that a device without a
  // clock of its own can end its playbacks.
  virtual void advance(double micros) { (void)micros; }
};

class EventSource {
 public:
  virtual ~EventSource() = default;
  // Input since the previous frame; `frame` counts from 1.
  virtual InputFrame poll(long frame) = 0;
};

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Waits for the frame's turn (30 per second in a window) and returns the
  // microseconds since the previous frame.
  virtual double tick() = 0;
};

struct Platform {
  Renderer& renderer;
  AudioDevice& audio;
  EventSource& events;
  FrameClock& clock;
};

}  // namespace engine
