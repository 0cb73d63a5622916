#include "tests/devices/named_fields.h"

#include <cmath>
#include <functional>
#include <span>

#include "engine/fields.h"
#include "engine/instance.h"

namespace devices::testing {
namespace {

// Visits the instance's fields and hands the one called `name` to the
// matching callback; the others are passed by.
class FieldFinder : public engine::Fields {
 public:
  std::string_view name;
  std::function<void(double&)> onReal = [](double&) {};
  std::function<void(int&)> onWhole = [](int&) {};
  std::function<void(std::string&)> onText = [](std::string&) {};
  std::function<void(std::span<double>)> onReals = [](std::span<double>) {};
  std::function<void(std::span<int>)> onWholes = [](std::span<int>) {};
  std::function<void(std::span<std::string>)> onTexts = [](std::span<std::string>) {};

  void operator()(std::string_view n, double& v) override {
    if (n == name) onReal(v);
  }
  void operator()(std::string_view n, int& v) override {
    if (n == name) onWhole(v);
  }
  void operator()(std::string_view n, std::string& v) override {
    if (n == name) onText(v);
  }
  void operator()(std::string_view n, std::span<double> v) override {
    if (n == name) onReals(v);
  }
  void operator()(std::string_view n, std::span<int> v) override {
    if (n == name) onWholes(v);
  }
  void operator()(std::string_view n, std::span<std::string> v) override {
    if (n == name) onTexts(v);
  }
};

bool inside(std::size_t size, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

int whole(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

double NamedFields::get(std::string_view name) const {
  double out = 0;
  FieldFinder f;
  f.name = name;
  f.onReal = [&](double& v) { out = v; };
  f.onWhole = [&](int& v) { out = v; };
  instance_.fields(f);
  return out;
}

void NamedFields::set(std::string_view name, double value) {
  FieldFinder f;
  f.name = name;
  f.onReal = [&](double& v) { v = value; };
  f.onWhole = [&](int& v) { v = whole(value); };
  instance_.fields(f);
}

double NamedFields::at(std::string_view name, int index) const {
  double out = 0;
  FieldFinder f;
  f.name = name;
  f.onReals = [&](std::span<double> v) {
    if (inside(v.size(), index)) out = v[index];
  };
  f.onWholes = [&](std::span<int> v) {
    if (inside(v.size(), index)) out = v[index];
  };
  instance_.fields(f);
  return out;
}

void NamedFields::setAt(std::string_view name, int index, double value) {
  FieldFinder f;
  f.name = name;
  f.onReals = [&](std::span<double> v) {
    if (inside(v.size(), index)) v[index] = value;
  };
  f.onWholes = [&](std::span<int> v) {
    if (inside(v.size(), index)) v[index] = whole(value);
  };
  instance_.fields(f);
}

void NamedFields::setTextAt(std::string_view name, int index, const std::string& text) {
  FieldFinder f;
  f.name = name;
  f.onTexts = [&](std::span<std::string> v) {
    if (inside(v.size(), index)) v[index] = text;
  };
  instance_.fields(f);
}

}  // namespace devices::testing
