/*
 * Reads and writes the number fields of other instances, found by kind name and field name. Each
 * call looks up the kind in the runtime and hands a FieldVisitor to an instance's fields(), which
 * passes its fields to the visitor; the visitor acts on the one whose name matches and keeps its
 * value. get() asks the first instance alone, while set() and setAt() use a fresh visitor for
 * every instance of the kind.
 */
#include "leagues/kind_fields.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace leagues {
namespace {

// Visits an instance's fields and reads or writes the one called `name`;
// `index` selects one element when the field is an array.
class FieldVisitor : public engine::Fields {
 public:
  FieldVisitor(std::string_view name, std::optional<double> write, int index = -1)
      : name_(name), write_(write), index_(index) {}

  void operator()(std::string_view n, double& v) override {
    if (n == name_ && index_ < 0) visit(v);
  }
  void operator()(std::string_view n, int& v) override {
    if (n == name_ && index_ < 0) visit(v);
  }
  void operator()(std::string_view, std::string&) override {}
  void operator()(std::string_view n, std::span<double> v) override {
    if (n == name_ && inside(v.size())) visit(v[static_cast<std::size_t>(index_)]);
  }
  void operator()(std::string_view n, std::span<int> v) override {
    if (n == name_ && inside(v.size())) visit(v[static_cast<std::size_t>(index_)]);
  }
  void operator()(std::string_view, std::span<std::string>) override {}

  std::optional<double> found() const { return found_; }

 private:
  // The default index of -1 fails here, so get() and set() pass over array fields; an index past
  // the end writes nothing.
  bool inside(std::size_t size) const {
    return index_ >= 0 && static_cast<std::size_t>(index_) < size;
  }
  void visit(double& v) {
    if (write_) v = *write_;
    found_ = v;
  }
  void visit(int& v) {
    // Rounds to the nearest whole number, halves away from zero: 2.5 is stored as 3.
    if (write_) v = static_cast<int>(std::lround(*write_));
    found_ = v;
  }

  std::string_view name_;
  std::optional<double> write_;
  int index_;
  std::optional<double> found_;
};

}  // namespace

double KindFields::get(std::string_view field) const {
  engine::KindId id = rt_.kindId(kind_);
  engine::Instance* first = id == engine::kNoKind ? nullptr : rt_.first(id);
  if (!first) return 0;
  FieldVisitor visitor(field, std::nullopt);
  first->fields(visitor);
  // A field that is missing or not a number reads as 0, just like one that holds 0.
  return visitor.found().value_or(0);
}

void KindFields::set(std::string_view field, double value) const {
  engine::KindId id = rt_.kindId(kind_);
  if (id == engine::kNoKind) return;
  for (engine::Instance* inst : rt_.ofKind(id)) {
    FieldVisitor visitor(field, value);
    inst->fields(visitor);
  }
}

void KindFields::setAt(std::string_view field, int index, double value) const {
  engine::KindId id = rt_.kindId(kind_);
  if (id == engine::kNoKind) return;
  for (engine::Instance* inst : rt_.ofKind(id)) {
    FieldVisitor visitor(field, value, index);
    inst->fields(visitor);
  }
}

}  // namespace leagues
