/*
 * Reads and writes one numeric field of an instance by name, using the instance's own fields()
 * listing as the lookup. Each call builds a probe, passes it through fields() and takes the result
 * from it. The kind-level functions first resolve the kind name, then go through the same
 * per-instance calls.
 */
#include "racers/field_access.h"

#include <optional>
#include <string>

#include "engine/runtime.h"

namespace racers {
namespace {

// Visits an instance's fields and reads or writes the one of a given name.
class FieldProbe : public engine::Fields {
 public:
  FieldProbe(std::string_view name, std::optional<double> write) : name_(name), write_(write) {}

  void operator()(std::string_view name, double& value) override { visit(name, value); }
  void operator()(std::string_view name, int& value) override {
    // An int field goes through a double copy; a written fraction is cut toward zero, so 2.7 is
    // stored as 2.
    double v = value;
    visit(name, v);
    value = static_cast<int>(v);
  }
  // Strings and arrays are skipped, so asking for one by name reads 0.
  void operator()(std::string_view, std::string&) override {}
  void operator()(std::string_view, std::span<double>) override {}
  void operator()(std::string_view, std::span<int>) override {}
  void operator()(std::string_view, std::span<std::string>) override {}

  double value() const { return value_; }

 private:
  void visit(std::string_view name, double& value) {
    // The first match wins; a later field of the same name is neither read nor written.
    if (found_ || name != name_) return;
    found_ = true;
    if (write_) value = *write_;
    value_ = value;
  }

  std::string_view name_;
  std::optional<double> write_;
  bool found_ = false;
  double value_ = 0;
};

}  // namespace

double readField(engine::Instance& instance, std::string_view name) {
  FieldProbe probe(name, std::nullopt);
  instance.fields(probe);
  return probe.value();
}

void writeField(engine::Instance& instance, std::string_view name, double value) {
  FieldProbe probe(name, value);
  instance.fields(probe);
}

double readKindField(const engine::Runtime& rt, std::string_view kind, std::string_view name) {
  engine::KindId id = rt.kindId(kind);
  if (id == engine::kNoKind) return 0;
  engine::Instance* first = rt.first(id);
  return first ? readField(*first, name) : 0;
}

void writeKindField(const engine::Runtime& rt, std::string_view kind, std::string_view name,
                    double value) {
  engine::KindId id = rt.kindId(kind);
  if (id == engine::kNoKind) return;
  for (engine::Instance* i : rt.ofKind(id)) writeField(*i, name, value);
}

}  // namespace racers
