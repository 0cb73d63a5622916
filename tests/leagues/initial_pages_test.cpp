// Every tutorial page of the Initial league, as the game draws it, fits the
// pop-up panel in both languages.
#include <gtest/gtest.h>

#include <string>

#include "leagues/initial_table.h"
#include "tests/leagues/page_fit.h"

namespace leagues::testing {
namespace {

class InitialPages : public ::testing::TestWithParam<int> {};

TEST_P(InitialPages, FitThePanelInBothLanguages) {
  const int stage = GetParam();
  const int pages = initialPopUp(stage)->pageCount();
  for (int idioma : {0, 1}) {
    expectEveryPageInsideThePanel({kInitialLeague, stage}, pages, idioma, false);
    // Only stage 3 has a page of its own for Enter.
    if (stage == 3) expectEveryPageInsideThePanel({kInitialLeague, stage}, pages, idioma, true);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, InitialPages, ::testing::Range(1, 11), [](const auto& info) {
  return "Ini_" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
});

}  // namespace
}  // namespace leagues::testing
