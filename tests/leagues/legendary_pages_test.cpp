// The Legendary league's tutorial pages: the stages that have them and their
// page counts, in both languages.
#include <gtest/gtest.h>

#include <string>

#include "leagues/legendary_table.h"

namespace leagues::testing {
namespace {

struct PagesCase {
  const char* name;
  int stage;
  int pages;
};

class LegendaryPages : public ::testing::TestWithParam<PagesCase> {};

// How each page lies in the panel: table_pages_test.cpp.
TEST_P(LegendaryPages, HoldTheirPagesInBothLanguages) {
  const PagesCase& c = GetParam();
  const PopUp* p = legendaryPopUp(c.stage);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->pageCount(), c.pages);
  for (int page = 1; page <= c.pages; ++page) {
    EXPECT_FALSE(p->text(page, common::Language::Portuguese, PagerPath::Press).empty());
    EXPECT_FALSE(p->text(page, common::Language::English, PagerPath::Press).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, LegendaryPages,
                         ::testing::Values(PagesCase{"Leg_03", 3, 4}, PagesCase{"Leg_07", 7, 2},
                                           PagesCase{"Leg_08", 8, 4}, PagesCase{"Leg_10", 10, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegendaryPages, OnlyStagesThreeSevenEightAndTenOpenAPopUp) {
  for (int stage = 0; stage <= 11; ++stage) {
    const bool has = stage == 3 || stage == 7 || stage == 8 || stage == 10;
    EXPECT_EQ(legendaryPopUp(stage) != nullptr, has) << "stage " << stage;
  }
}

}  // namespace
}  // namespace leagues::testing
