/*
 * Reads and writes an instance's number fields by name, by passing a small visitor through the
 * instance's own fields() list. readField and writeField handle one instance; readKind and
 * writeKind first turn a kind name into its instances and then use them.
 */
#include "race/field_access.h"

#include <cmath>
#include <string>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace race {
namespace {

// Visits the fields and, at the one named, either reads or writes it.
class NamedNumber : public engine::Fields {
 public:
  // The name is kept as a view, so its text must outlive the visitor; without a value to write,
  // the visit only reads.
  NamedNumber(std::string_view name, std::optional<double> write) : name_(name), write_(write) {}

  void operator()(std::string_view name, double& value) override {
    if (name != name_) return;
    if (write_) value = *write_;
    found_ = value;
  }
  void operator()(std::string_view name, int& value) override {
    if (name != name_) return;
    // An int field takes the nearest whole number: writing 2.6 stores 3, and found_ reports 3.
    if (write_) value = static_cast<int>(std::lround(*write_));
    found_ = value;
  }
  // Text and array fields are passed over, so asking for one by name counts as not found.
  void operator()(std::string_view, std::string&) override {}
  void operator()(std::string_view, std::span<double>) override {}
  void operator()(std::string_view, std::span<int>) override {}
  void operator()(std::string_view, std::span<std::string>) override {}

  std::optional<double> found() const { return found_; }

 private:
  std::string_view name_;
  std::optional<double> write_;
  std::optional<double> found_;
};

}  // namespace

std::optional<double> readField(engine::Instance& inst, std::string_view name) {
  NamedNumber visitor(name, std::nullopt);
  inst.fields(visitor);
  return visitor.found();
}

bool writeField(engine::Instance& inst, std::string_view name, double value) {
  NamedNumber visitor(name, value);
  inst.fields(visitor);
  return visitor.found().has_value();
}

bool kindPresent(const engine::Runtime& rt, std::string_view kind) {
  engine::KindId id = rt.kindId(kind);
  return id != engine::kNoKind && rt.exists(id);
}

// A 0 may be a stored 0, a missing field or a kind without instances; kindPresent tells the last
// case apart.
double readKind(const engine::Runtime& rt, std::string_view kind, std::string_view field) {
  engine::KindId id = rt.kindId(kind);
  if (id == engine::kNoKind) return 0;
  engine::Instance* first = rt.first(id);
  return first ? readField(*first, field).value_or(0) : 0;
}

void writeKind(const engine::Runtime& rt, std::string_view kind, std::string_view field,
               double value) {
  engine::KindId id = rt.kindId(kind);
  if (id == engine::kNoKind) return;
  for (engine::Instance* inst : rt.ofKind(id)) writeField(*inst, field, value);
}

}  // namespace race
