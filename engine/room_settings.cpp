#include "engine/room_settings.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/instance.h"

namespace engine {
namespace {

double toNumber(const std::string& value) {
  double number = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
      !std::isfinite(number))
    throw std::invalid_argument("'" + value + "' is not a number");
  return number;
}

int toWhole(const std::string& value) {
  double number = toNumber(value);
  if (number != std::trunc(number) || std::fabs(number) > 2e9)
    throw std::invalid_argument("'" + value + "' is not a whole number");
  return int(number);
}

bool toFlag(const std::string& value) {
  if (value == "1" || value == "true") return true;
  if (value == "0" || value == "false") return false;
  throw std::invalid_argument("'" + value + "' is not 0 or 1");
}

// Sets the one field named `key` from its text; lists cannot be set this way.
class FieldSetter : public Fields {
 public:
  FieldSetter(std::string_view key, const std::string& value) : key_(key), value_(value) {}
  bool found() const { return found_; }

  void operator()(std::string_view name, double& v) override {
    if (take(name)) v = toNumber(value_);
  }
  void operator()(std::string_view name, int& v) override {
    if (take(name)) v = toWhole(value_);
  }
  void operator()(std::string_view name, std::string& v) override {
    if (take(name)) v = value_;
  }
  void operator()(std::string_view name, std::span<double>) override { refuseList(name); }
  void operator()(std::string_view name, std::span<int>) override { refuseList(name); }
  void operator()(std::string_view name, std::span<std::string>) override { refuseList(name); }

 private:
  bool take(std::string_view name) {
    if (name != key_ || found_) return false;
    found_ = true;
    return true;
  }
  void refuseList(std::string_view name) {
    if (name == key_) throw std::invalid_argument("field is a list and cannot be set in a room");
  }

  std::string_view key_;
  const std::string& value_;
  bool found_ = false;
};

}  // namespace

bool isBuiltInSetting(std::string_view key) {
  for (const char* name :
       {"visible", "depth", "xscale", "yscale", "angle", "frame", "sprite", "solid", "image_speed"})
    if (key == name) return true;
  return false;
}

bool applyBuiltInSetting(Instance& inst, std::string_view key, const std::string& value) {
  if (key == "visible")
    inst.visible = toFlag(value);
  else if (key == "depth")
    inst.depth = toWhole(value);
  else if (key == "xscale")
    inst.xscale = toNumber(value);
  else if (key == "yscale")
    inst.yscale = toNumber(value);
  else if (key == "angle")
    inst.angle = toNumber(value);
  else if (key == "frame")
    inst.frame = toNumber(value);
  else if (key == "sprite")
    inst.sprite = value;
  else if (key == "solid")
    inst.solid = toFlag(value);
  else if (key == "image_speed")
    inst.imageSpeed = toNumber(value);
  else
    return false;
  return true;
}

void applyFieldSetting(Instance& inst, std::string_view key, const std::string& value) {
  FieldSetter setter(key, value);
  inst.fields(setter);
  if (!setter.found()) throw std::invalid_argument("no such field");
}

}  // namespace engine
