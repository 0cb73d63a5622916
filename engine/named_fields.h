#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Instance;
class Runtime;

// Fields by the names the game gives them (`manSpeed`, `fuxico`, `mode`),
// through Instance::fields(). A subsystem meets the kinds of the subsystems
// built on it this way, without their headers, and tests read any kind so.
// `index` picks one element of an array field (places count from 1); -1 means
// a plain field. Whole-number fields take writes rounded to the nearest.
std::optional<double> readNumber(Instance& instance, std::string_view name, int index = -1);
// False when the instance has no such number field (or the index lies outside it).
bool writeNumber(Instance& instance, std::string_view name, double value, int index = -1);
std::optional<std::string> readText(Instance& instance, std::string_view name, int index = -1);
bool writeText(Instance& instance, std::string_view name, const std::string& value, int index = -1);

// A kind's fields through its name: reading gives the first instance's value,
// or 0 when there is none (or the kind is unknown); writing goes to every
// instance and does nothing when there is none. A field that an instance
// lacks is an UnknownField (engine/field_errors.h).
class KindFields {
 public:
  KindFields(const Runtime& rt, std::string_view kind);

  bool present() const;
  double get(std::string_view field) const { return getAt(field, -1); }
  void set(std::string_view field, double value) const { setAt(field, -1, value); }
  double getAt(std::string_view field, int index) const;
  void setAt(std::string_view field, int index, double value) const;

 private:
  const Runtime& rt_;
  int kind_;
};

}  // namespace engine
