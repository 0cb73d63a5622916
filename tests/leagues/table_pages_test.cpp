// Every tutorial page of every stage that opens a pop-up, as the game draws
// it, lies inside the pop-up panel in both languages, turned by a press and
// by Enter. The stages and their page counts are the tables'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/leagues.h"
#include "leagues/league_tables.h"
#include "tests/leagues/page_fit.h"

namespace leagues::testing {
namespace {

std::vector<StageOf> stagesWithAPopUp() {
  std::vector<StageOf> out;
  for (int league = 1; league <= common::kLeagueCount; ++league)
    for (int stage = 1; stage <= kStages; ++stage)
      if (leagueTable(league)->stage(stage)->popUp) out.push_back({league, stage});
  return out;
}

class TablePages : public ::testing::TestWithParam<StageOf> {};

TEST_P(TablePages, EveryPageFitsThePanelInBothLanguagesByPressAndByEnter) {
  const StageOf s = GetParam();
  const int pages = leagueTable(s.league)->stage(s.stage)->popUp->pageCount();
  for (int idioma : {0, 1})
    for (bool byEnter : {false, true}) expectEveryPageInsideThePanel(s, pages, idioma, byEnter);
}

// "Ini_03" for the third Initial stage.
std::string stageName(const ::testing::TestParamInfo<StageOf>& info) {
  const std::string room = frontend::stageRoom(info.param.league, info.param.stage);
  return room.substr(room.find('_') + 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, TablePages, ::testing::ValuesIn(stagesWithAPopUp()), stageName);

}  // namespace
}  // namespace leagues::testing
