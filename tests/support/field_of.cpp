/*
 * Reads a number field by name for a test, turning an absent value into a recorded failure.
 */
#include "tests/support/field_of.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/field_errors.h"
#include "engine/instance.h"
#include "engine/named_fields.h"

namespace testsupport {

double fieldOf(engine::Instance& instance, std::string_view name, int index) {
  if (std::optional<double> value = engine::readNumber(instance, name, index)) return *value;
  // This failure is non-fatal, so the caller carries on with 0.
  ADD_FAILURE() << engine::unknownFieldMessage(instance.kindName(), name, index);
  return 0;
}

}  // namespace testsupport
