// The main of every test program: GoogleTest's, with unknown field names
// fatal, so that a misspelt name in a table or a test fails where it is used.

#include <gtest/gtest.h>

#include "engine/field_errors.h"

int main(int argc, char** argv) {
  engine::setUnknownFieldsFatal(true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
