/*
 * Sets a number in the instances of a kind by visiting their fields with a writer that overwrites
 * those whose name matches.
 */
#include "frontend/kind_fields.h"

#include <string>

#include "engine/fields.h"

namespace frontend {

namespace {

class FieldWriter : public engine::Fields {
 public:
  FieldWriter(std::string_view name, double value) : name_(name), value_(value) {}

  void operator()(std::string_view name, double& value) override {
    if (name == name_) value = value_;
  }
  void operator()(std::string_view name, int& value) override {
    // The cast drops the fraction, so 2.9 is stored as 2.
    if (name == name_) value = static_cast<int>(value_);
  }
  // Strings and arrays are left untouched even when the name matches.
  void operator()(std::string_view, std::string&) override {}
  void operator()(std::string_view, std::span<double>) override {}
  void operator()(std::string_view, std::span<int>) override {}
  void operator()(std::string_view, std::span<std::string>) override {}

 private:
  // A view, not a copy: the writer must not outlive the caller's string.
  std::string_view name_;
  double value_;
};

}  // namespace

void writeKindField(engine::Runtime& rt, std::string_view kind, std::string_view field,
                    double value) {
  const engine::KindId id = rt.kindId(kind);
  if (id == engine::kNoKind) return;
  FieldWriter writer(field, value);
  for (engine::Instance* instance : rt.ofKind(id)) instance->fields(writer);
}

}  // namespace frontend
