// Every tutorial page of every stage that opens a pop-up, as the game draws
// it, lies inside the pop-up panel in both languages, turned by a press and
// by Enter. The stages and their page counts are the tables'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leagues/league_tables.h"
#include "tests/leagues/page_fit.h"
#include "tests/leagues/stage_facts.h"

namespace leagues::testing {
namespace {

std::vector<StageOf> stagesWithAPopUp() {
  return stagesWhere(
      [](StageOf s) { return leagueTable(s.league)->stage(s.stage)->popUp != nullptr; });
}

class TablePages : public ::testing::TestWithParam<StageOf> {};

TEST_P(TablePages, EveryPageFitsThePanelInBothLanguagesByPressAndByEnter) {
  const StageOf s = GetParam();
  const int pages = leagueTable(s.league)->stage(s.stage)->popUp->pageCount();
  for (int idioma : {0, 1})
    for (bool byEnter : {false, true}) expectEveryPageInsideThePanel(s, pages, idioma, byEnter);
}

INSTANTIATE_TEST_SUITE_P(Stages, TablePages, ::testing::ValuesIn(stagesWithAPopUp()), ByStage());

}  // namespace
}  // namespace leagues::testing
