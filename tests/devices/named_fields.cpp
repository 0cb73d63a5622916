#include "tests/devices/named_fields.h"

#include "engine/named_fields.h"

namespace devices::testing {

double NamedFields::get(std::string_view name) const {
  return engine::readNumber(instance_, name).value_or(0);
}

void NamedFields::set(std::string_view name, double value) {
  engine::writeNumber(instance_, name, value);
}

double NamedFields::at(std::string_view name, int index) const {
  return engine::readNumber(instance_, name, index).value_or(0);
}

void NamedFields::setAt(std::string_view name, int index, double value) {
  engine::writeNumber(instance_, name, value, index);
}

void NamedFields::setTextAt(std::string_view name, int index, const std::string& text) {
  engine::writeText(instance_, name, text, index);
}

}  // namespace devices::testing
