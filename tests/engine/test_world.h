#pragma once

// A small world for runtime tests: a fake platform (fixed-width font, a
// renderer that keeps its calls, a silent sound device, scripted input, a
// fixed clock), fixture kinds that log their handlers, and rooms made in code.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/null_platform.h"
#include "engine/runtime.h"

namespace enginetest {

using engine::FixedWidthMetrics;

class RecordingRenderer : public engine::Renderer {
 public:
  void beginFrame(const engine::ViewRect& view) override {
    calls.clear();
    this->view = view;
  }
  void submit(const engine::DrawCall& call) override { calls.push_back(call); }
  void endFrame() override { ++frames; }
  const engine::FontMetrics& metrics() const override { return metrics_; }
  void preload(std::string_view sprite) override { preloads.emplace_back(sprite); }
  void prepare(std::string_view sprite) override { prepares.emplace_back(sprite); }

  std::vector<engine::DrawCall> calls;  // of the last frame
  std::vector<std::string> preloads;    // every one asked for
  std::vector<std::string> prepares;    // every one asked for
  engine::ViewRect view;
  int frames = 0;

 private:
  FixedWidthMetrics metrics_;
};

class SilentAudio : public engine::AudioDevice {
 public:
  void play(std::string_view sound, bool) override { playing.insert(std::string(sound)); }
  void play(std::string_view sound, bool loop, int priority) override {
    priorities.push_back(priority);
    play(sound, loop);
  }
  void stop(std::string_view sound) override { playing.erase(std::string(sound)); }
  bool isPlaying(std::string_view sound) const override {
    return playing.count(std::string(sound)) > 0;
  }
  std::multiset<std::string> playing;
  std::vector<int> priorities;  // as the device received them
};

class ScriptedEvents : public engine::EventSource {
 public:
  engine::InputFrame poll(long frame) override {
    auto it = frames.find(frame);
    return it == frames.end() ? engine::InputFrame{} : it->second;
  }
  std::map<long, engine::InputFrame> frames;  // by frame number, from 1
};

class FixedClock : public engine::FrameClock {
 public:
  double tick() override { return micros; }
  double micros = engine::kTickMicros;
};

class World;

// A fixture kind that logs "<tag>.<handler>" and runs the hooks a test sets.
class Probe : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Probe";
  explicit Probe(World& world) : world_(world) {}

  void create() override;
  void step() override { note("step"); }
  void draw() override;
  void drawGui() override { note("drawGui"); }
  void leftPress() override { note("leftPress"); }
  void globalLeftPress() override { note("globalLeftPress"); }
  void keyPressEnter() override { note("keyEnter"); }
  void keyPressSpace() override { note("keySpace"); }
  void keyPressInsert() override { note("keyInsert"); }
  void keyPressEscape() override { note("keyEscape"); }
  void keyPressC() override { note("keyC"); }
  void gameClose() override { note("gameClose"); }
  void touch(engine::Instance& other);

  void fields(engine::Fields& f) override {
    f("tag", tag);
    f("value", value);
    f("count", count);
  }

  std::string tag = "?";
  double value = 0;
  int count = 0;

 protected:
  void note(const std::string& handler);
  World& world_;
};

class OtherProbe : public Probe {
 public:
  static constexpr const char* kKind = "obj_Other";
  using Probe::Probe;
  void fields(engine::Fields& f) override {
    Probe::fields(f);
    f("level", level);
  }
  double level = 0;
};

// A probe kind that draws its sprite as the runtime does by default.
class PlainProbe : public Probe {
 public:
  using Probe::Probe;
  void draw() override { drawSelf(); }
};

struct Hook {
  std::string tag, handler;
  auto operator<=>(const Hook&) const = default;
};

class World {
 public:
  // Kinds: obj_Probe (10 x 10 box from its origin), obj_ProbeChild (its
  // child), obj_Other (another 10 x 10 probe), obj_Wall (solid), obj_Plain
  // (draws itself).
  World();
  ~World();

  engine::Runtime& start(engine::RoomData room);
  engine::Runtime& rt() { return *runtime; }
  bool frame() { return runtime->runFrame(); }

  Probe& probe(const std::string& tag);  // the instance with that tag
  void on(const std::string& tag, const std::string& handler, std::function<void(Probe&)> f) {
    hooks[{tag, handler}] = std::move(f);
  }
  // Registers obj_X.collision_obj_Y as a logging probe handler.
  void collide(const std::string& kind, const std::string& target) {
    kinds.onCollision<Probe>(kind, target, &Probe::touch);
  }

  engine::KindRegistry kinds;
  engine::RoomLibrary rooms;
  engine::SpriteLibrary sprites;
  std::filesystem::path dataDir;
  std::unique_ptr<engine::IniStore> ini;
  RecordingRenderer renderer;
  SilentAudio audio;
  ScriptedEvents events;
  FixedClock clock;
  engine::RuntimeOptions options;
  std::unique_ptr<engine::Runtime> runtime;

  std::vector<std::string> log;
  std::map<Hook, std::function<void(Probe&)>> hooks;
  std::function<void(Probe&, engine::Instance&)> onTouch;
};

engine::KindOptions withSprite(std::string sprite, std::string parent = "");
engine::InstanceSpec place(std::string kind, double x, double y,
                           std::map<std::string, std::string> settings = {});
engine::RoomData room(std::string name, std::vector<engine::InstanceSpec> instances,
                      double width = 1280, double height = 720);

}  // namespace enginetest
