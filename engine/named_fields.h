#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Instance;
class KindRegistry;
class Runtime;

// A kind that a lower layer names without including its class: declared
// once, in a header of the lowest layer that names it (racers/stage_kinds.h),
// and its class takes kKind from there.
struct KindName {
  const char* name;
};

// One field of such a kind that a lower layer reads or writes by name.
struct NamedField {
  KindName kind;
  const char* name;
};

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
// Whether the instance lists a field of that name, of any type, plain or array.
bool hasField(Instance& instance, std::string_view name);

// Throws std::logic_error when the kind was never registered, or when an
// instance that its factory makes lacks the field: run once the game has
// registered its kinds, so that a declaration cannot drift from its kind.
void checkDeclared(const KindRegistry& kinds, KindName kind);
void checkDeclared(const KindRegistry& kinds, KindName kind, std::string_view field);

// A kind's fields through its name: reading gives the first instance's value,
// or 0 when there is none; writing goes to every instance and does nothing
// when there is none. A kind that was never registered is an UnknownKind, a
// field that an instance lacks an UnknownField (engine/field_errors.h): thrown
// or said once, as Runtime::nameReports() says.
class KindFields {
 public:
  KindFields(const Runtime& rt, std::string_view kind);
  KindFields(const Runtime& rt, KindName kind) : KindFields(rt, kind.name) {}

  bool present() const;
  double get(std::string_view field) const { return getAt(field, -1); }
  void set(std::string_view field, double value) const { setAt(field, -1, value); }
  double getAt(std::string_view field, int index) const;
  void setAt(std::string_view field, int index, double value) const;
  Instance* first() const;

 private:
  const Runtime& rt_;
  int kind_;
};

// A declared field through its kind, as KindFields reads and writes it.
double read(const Runtime& rt, NamedField field, int index = -1);
void write(const Runtime& rt, NamedField field, double value, int index = -1);

}  // namespace engine
