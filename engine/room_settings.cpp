/*
 * Turns setting text from a room into values on an instance. Built-in keys go through a fixed
 * chain of names to the instance's own members. Other keys go through a FieldSetter, which the
 * instance's fields() shows each field by name and which writes the one that matches. Bad text or
 * an unknown field ends in std::invalid_argument.
 */
#include "engine/room_settings.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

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
  // "3.0" passes as 3 and "2.5" does not. The bound of 2e9 lies below the largest 32-bit int,
  // 2147483647, so the cast cannot overflow.
  if (number != std::trunc(number) || std::fabs(number) > 2e9)
    throw std::invalid_argument("'" + value + "' is not a whole number");
  return int(number);
}

bool toFlag(const std::string& value) {
  if (value == "1" || value == "true") return true;
  if (value == "0" || value == "false") return false;
  throw std::invalid_argument("'" + value + "' is not 0 or 1");
}

// Sets the one field named `key` from its text, or one element of a list
// field as `name[index]`; a whole list cannot be set this way.
class FieldSetter : public Fields {
 public:
  FieldSetter(std::string_view key, const std::string& value) : key_(key), value_(value) {
    const std::size_t open = key.find('[');
    if (open == std::string_view::npos || !key.ends_with(']')) return;
    // For "ammo[2]", open is 4 and the size 7, so the digits are the 7 - 4 - 2 = 1 character from
    // position 5: "2". key_ then shrinks to "ammo".
    const std::string_view digits = key.substr(open + 1, key.size() - open - 2);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index_);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || index_ < 0)
      throw std::invalid_argument("'" + std::string(digits) + "' is not an element's index");
    key_ = key.substr(0, open);
  }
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
  void operator()(std::string_view name, std::span<double> v) override {
    if (double* e = element(name, v)) *e = toNumber(value_);
  }
  void operator()(std::string_view name, std::span<int> v) override {
    if (int* e = element(name, v)) *e = toWhole(value_);
  }
  void operator()(std::string_view name, std::span<std::string> v) override {
    if (std::string* e = element(name, v)) *e = value_;
  }

 private:
  // Claims a plain field. The first field of the name wins, as found_ turns down later ones, and
  // an index on a field that is not a list is an error.
  bool take(std::string_view name) {
    if (name != key_ || found_) return false;
    if (index_ >= 0) throw std::invalid_argument("field is not a list");
    found_ = true;
    return true;
  }
  // Claims one element of a list field, or gives null when the name is another's. The pointer
  // leads into the instance's own list, so writing through it sets the field.
  template <class T>
  T* element(std::string_view name, std::span<T> list) {
    if (name != key_ || found_) return nullptr;
    if (index_ < 0) throw std::invalid_argument("field is a list and cannot be set in a room");
    if (index_ >= static_cast<int>(list.size()))
      throw std::invalid_argument("the list has " + std::to_string(list.size()) + " elements");
    found_ = true;
    return &list[static_cast<std::size_t>(index_)];
  }

  std::string_view key_;
  // A reference, not a copy: the text must outlive the setter, as it does in applyFieldSetting().
  const std::string& value_;
  int index_ = -1;
  bool found_ = false;
};

}  // namespace

// These names must match the chain in applyBuiltInSetting(). Runtime::applySettings() picks the
// pass by this list and ignores the other's result, so a name found only here would be dropped
// without an error.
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
  // fields() itself does not tell whether a name matched, so a misspelt key shows only here.
  if (!setter.found()) throw std::invalid_argument("no such field");
}

}  // namespace engine
