/*
 * Gives tests access to an instance's fields by name, and turns a failed write into a test
 * failure. The plain calls pass on to the indexed ones, so both share one path to the engine.
 */
#include "tests/devices/named_fields.h"

#include <gtest/gtest.h>

#include "engine/field_errors.h"
#include "engine/instance.h"
#include "engine/named_fields.h"
#include "tests/support/field_of.h"

namespace devices::testing {
namespace {

// A misspelt name fails the test that used it, naming the kind and the field.
void unknown(const engine::Instance& instance, std::string_view name, int index) {
  // The failure is recorded without ending the test, so the caller runs on with the field
  // unwritten.
  ADD_FAILURE() << engine::unknownFieldMessage(instance.kindName(), name, index);
}

}  // namespace

double NamedFields::get(std::string_view name) const {
  // Index -1 marks a plain field, not an array element.
  return at(name, -1);
}

void NamedFields::set(std::string_view name, double value) {
  setAt(name, -1, value);
}

double NamedFields::at(std::string_view name, int index) const {
  return testsupport::fieldOf(instance_, name, index);
}

void NamedFields::setAt(std::string_view name, int index, double value) {
  if (!engine::writeNumber(instance_, name, value, index)) unknown(instance_, name, index);
}

void NamedFields::setTextAt(std::string_view name, int index, const std::string& text) {
  if (!engine::writeText(instance_, name, text, index)) unknown(instance_, name, index);
}

}  // namespace devices::testing
