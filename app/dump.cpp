/*
 * Turns the state of a runtime into one JSON object. dumpOf walks the instances, ini values, sound
 * log and room changes, and passes each instance to instanceOf, which nests the result of
 * fieldsOf. There the instance drives the work: it calls the JsonFields visitor with its fields,
 * and the visitor writes them into the object that fieldsOf returns.
 */
#include "app/dump.h"

#include <charconv>

#include "engine/fields.h"

namespace app {
namespace {

using nlohmann::json;

// Writes into a JSON object that it only refers to, so that object must outlive the visitor. The
// fields arrive as mutable references, but they are only read here. A name visited twice keeps its
// last value.
class JsonFields : public engine::Fields {
 public:
  explicit JsonFields(json& out) : out_(out) {}
  void operator()(std::string_view name, double& v) override { out_[std::string(name)] = v; }
  void operator()(std::string_view name, int& v) override { out_[std::string(name)] = v; }
  void operator()(std::string_view name, std::string& v) override { out_[std::string(name)] = v; }
  void operator()(std::string_view name, std::span<double> v) override { list(name, v); }
  void operator()(std::string_view name, std::span<int> v) override { list(name, v); }
  void operator()(std::string_view name, std::span<std::string> v) override { list(name, v); }

 private:
  template <class T>
  void list(std::string_view name, std::span<T> values) {
    // Starts as an array, not as a default json, so that an empty span shows as [] and not as
    // null.
    json array = json::array();
    for (const T& v : values) array.push_back(v);
    out_[std::string(name)] = std::move(array);
  }
  json& out_;
};

const char* alignName(engine::HAlign h) {
  switch (h) {
    case engine::HAlign::Left:
      return "left";
    case engine::HAlign::Center:
      return "center";
    case engine::HAlign::Right:
      return "right";
  }
  // Reached only by a value outside the three cases.
  return "left";
}

// The file holds text; the game writes only numbers, so show them as numbers.
json iniValue(const std::string& text) {
  double number = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" becomes 12, while "12abc" stops at the "a" and stays
  // text. An empty text gives an error and stays text too.
  if (ec == std::errc() && ptr == text.data() + text.size()) return number;
  return text;
}

json instanceOf(engine::Instance& inst) {
  return {{"kind", inst.kindName()},
          {"x", inst.x},
          {"y", inst.y},
          {"depth", inst.depth},
          {"visible", inst.visible},
          {"speed", inst.speed},
          {"direction", inst.direction},
          {"sprite", inst.sprite},
          {"frame", inst.frame},
          {"fields", fieldsOf(inst)}};
}

json guiTexts(const engine::Runtime& runtime) {
  json texts = json::array();
  for (const engine::DrawCall& call : runtime.lastFrameDraws()) {
    if (call.type != engine::DrawCall::Type::Text || call.layer != engine::Layer::Gui) continue;
    texts.push_back({{"text", call.text},
                     {"x", call.x},
                     {"y", call.y},
                     {"colour", call.colour},
                     {"halign", alignName(call.halign)}});
  }
  return texts;
}

}  // namespace

json fieldsOf(engine::Instance& instance) {
  // An instance that reports no fields still gives {} and not null.
  json fields = json::object();
  JsonFields visitor(fields);
  instance.fields(visitor);
  return fields;
}

json dumpOf(engine::Runtime& runtime) {
  json instances = json::array();
  for (engine::Instance* inst : runtime.instances()) instances.push_back(instanceOf(*inst));

  json ini = json::object();
  for (const auto& [key, value] : runtime.ini().values()) ini[key] = iniValue(value);

  json sounds = json::array();
  for (const engine::SoundEvent& e : runtime.audio().log())
    sounds.push_back({{"frame", e.frame},
                      {"sound", e.sound},
                      {"action", e.play ? "play" : "stop"},
                      {"priority", e.priority},
                      {"loop", e.loop}});

  json rooms = json::array();
  // Braces that hold only name and value pairs make a JSON object, so each change becomes one
  // object in the array.
  for (const engine::Runtime::RoomChange& change : runtime.roomChanges())
    rooms.push_back({{"frame", change.frame}, {"room", change.room}});

  return {{"frames", runtime.frameNumber()},   {"room", runtime.roomName()},
          {"instances", std::move(instances)}, {"ini", std::move(ini)},
          {"sounds", std::move(sounds)},       {"gui_texts", guiTexts(runtime)},
          {"room_changes", std::move(rooms)}};
}

}  // namespace app
