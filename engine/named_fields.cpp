/*
 * Reads and writes instance fields by name, by handing Instance::fields a visitor that catches the
 * matching entry. FieldProbe gives typed access to one value, while FieldName only tests for a
 * name. KindFields adds the way from a kind's name to its instances: the constructor resolves the
 * kind once, each call then asks the runtime for the current instances, and unknown names go to
 * nameReports. checkDeclared needs no placed instance, since it tests one made by the kind's
 * factory.
 */
#include "engine/named_fields.h"

#include <cmath>
#include <span>

#include "engine/field_errors.h"
#include "engine/fields.h"
#include "engine/instance.h"
#include "engine/kind.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Visits an instance's fields and reads, or writes, the first one called
// `name`: a number or a text, a plain field or one element of an array.
template <class T>
class FieldProbe : public Fields {
 public:
  // A null write means read only. The name and the value are held by reference, not copied, so
  // both must outlive the visit.
  FieldProbe(std::string_view name, int index, const T* write)
      : name_(name), index_(index), write_(write) {}

  void operator()(std::string_view n, double& v) override { plain(n, v); }
  void operator()(std::string_view n, int& v) override { plain(n, v); }
  void operator()(std::string_view n, std::string& v) override { plain(n, v); }
  void operator()(std::string_view n, std::span<double> v) override { element(n, v); }
  void operator()(std::string_view n, std::span<int> v) override { element(n, v); }
  void operator()(std::string_view n, std::span<std::string> v) override { element(n, v); }

  const std::optional<T>& found() const { return found_; }

 private:
  template <class F>
  void plain(std::string_view n, F& field) {
    // The sign of the index decides the shape: a negative one matches plain fields only, any other
    // matches array elements only.
    if (index_ < 0 && n == name_) visit(field);
  }
  template <class F>
  void element(std::string_view n, std::span<F> field) {
    // The index is used without a shift, so 1 is the second element of the span. Index 3 of a
    // three-element array matches nothing and is answered like an unknown name.
    if (index_ >= 0 && static_cast<std::size_t>(index_) < field.size() && n == name_)
      visit(field[static_cast<std::size_t>(index_)]);
  }
  template <class F>
  void visit(F& field) {
    constexpr bool number = std::is_arithmetic_v<T> && std::is_arithmetic_v<F>;
    constexpr bool text = std::is_same_v<T, std::string> && std::is_same_v<F, std::string>;
    // Numbers pair with numbers and text with text. Any other pairing compiles to an empty body,
    // so a text field asked for as a number counts as not found, and convert is not instantiated
    // for types it cannot convert.
    if constexpr (number || text) {
      // The first match wins; a later field of the same name is neither read nor written.
      if (found_) return;
      if (write_) field = convert<F>(*write_);
      // Taken after the write, so a found value also tells the write functions that the store took
      // place.
      found_ = static_cast<T>(field);
    }
  }
  template <class F>
  static F convert(const T& value) {
    // lround takes halves away from zero: 2.5 is stored as 3 and -2.5 as -3.
    if constexpr (std::is_same_v<F, int>)
      return static_cast<int>(std::lround(value));
    else
      return value;
  }

  std::string_view name_;
  int index_;
  const T* write_;
  std::optional<T> found_;
};

template <class T>
std::optional<T> probe(Instance& instance, std::string_view name, int index, const T* write) {
  FieldProbe<T> visitor(name, index, write);
  instance.fields(visitor);
  return visitor.found();
}

}  // namespace

std::optional<double> readNumber(Instance& instance, std::string_view name, int index) {
  return probe<double>(instance, name, index, nullptr);
}

bool writeNumber(Instance& instance, std::string_view name, double value, int index) {
  return probe<double>(instance, name, index, &value).has_value();
}

std::optional<std::string> readText(Instance& instance, std::string_view name, int index) {
  return probe<std::string>(instance, name, index, nullptr);
}

bool writeText(Instance& instance, std::string_view name, const std::string& value, int index) {
  return probe<std::string>(instance, name, index, &value).has_value();
}

namespace {

// Finds a field by its name alone, whatever it holds.
class FieldName : public Fields {
 public:
  explicit FieldName(std::string_view name) : name_(name) {}
  void operator()(std::string_view n, double&) override { see(n); }
  void operator()(std::string_view n, int&) override { see(n); }
  void operator()(std::string_view n, std::string&) override { see(n); }
  void operator()(std::string_view n, std::span<double>) override { see(n); }
  void operator()(std::string_view n, std::span<int>) override { see(n); }
  void operator()(std::string_view n, std::span<std::string>) override { see(n); }
  bool found() const { return found_; }

 private:
  // Stays true once set, because the visitor is still shown the remaining fields after a match.
  void see(std::string_view n) { found_ = found_ || n == name_; }
  std::string_view name_;
  bool found_ = false;
};

const Kind& declaredKind(const KindRegistry& kinds, KindName kind) {
  const Kind* k = kinds.find(kind.name);
  if (!k) throw std::logic_error(std::string("declared kind ") + kind.name + " is not registered");
  return *k;
}

}  // namespace

bool hasField(Instance& instance, std::string_view name) {
  FieldName visitor(name);
  instance.fields(visitor);
  return visitor.found();
}

void checkDeclared(const KindRegistry& kinds, KindName kind) {
  declaredKind(kinds, kind);
}

void checkDeclared(const KindRegistry& kinds, KindName kind, std::string_view field) {
  // Nothing here gives the new instance a runtime or calls create(), so a kind's fields() must be
  // able to list its fields without either.
  const std::unique_ptr<Instance> made = declaredKind(kinds, kind).factory();
  if (!hasField(*made, field))
    throw std::logic_error("declared field " + std::string(field) + " is not a field of " +
                           kind.name);
}

KindFields::KindFields(const Runtime& rt, std::string_view kind) : rt_(rt), kind_(rt.kindId(kind)) {
  // If the report does not throw, the object remains usable and the methods below treat the kind
  // as one without instances.
  if (kind_ == kNoKind) rt.nameReports().unknownKind(kind);
}

bool KindFields::present() const {
  return kind_ != kNoKind && rt_.exists(kind_);
}

Instance* KindFields::first() const {
  return kind_ == kNoKind ? nullptr : rt_.first(kind_);
}

double KindFields::getAt(std::string_view field, int index) const {
  Instance* first = this->first();
  if (!first) return 0;
  if (std::optional<double> value = readNumber(*first, field, index)) return *value;
  // Reached when an instance exists but holds no number under that name, which includes a text
  // field and an index outside the array.
  rt_.nameReports().unknownField(first->kindName(), field, index);
  return 0;
}

void KindFields::setAt(std::string_view field, int index, double value) const {
  if (kind_ == kNoKind) return;
  // Each instance is tried separately and reported under its own kind name, which can be that of a
  // derived kind. Instances written before a report that throws keep their new value.
  for (Instance* instance : rt_.ofKind(kind_))
    if (!writeNumber(*instance, field, value, index))
      rt_.nameReports().unknownField(instance->kindName(), field, index);
}

double read(const Runtime& rt, NamedField field, int index) {
  // Builds a KindFields for the one access, so every call looks up the kind by name again.
  return KindFields(rt, field.kind).getAt(field.name, index);
}

void write(const Runtime& rt, NamedField field, double value, int index) {
  KindFields(rt, field.kind).setAt(field.name, index, value);
}

}  // namespace engine
