#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Names each case of a parameterised suite by its own `name` field (letters,
// digits and underscores), so that ctest lists what a case is, the same on
// every build.
struct ByName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace testsupport
