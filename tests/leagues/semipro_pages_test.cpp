// The Semiprofessional and Professional tutorial pages: the stages that have
// them, their page counts and the length limits, in both languages.
#include <gtest/gtest.h>

#include <string>

#include "leagues/pop_up.h"
#include "leagues/professional_table.h"
#include "leagues/semiprofessional_table.h"
#include "tests/leagues/league_world.h"

namespace leagues::testing {
namespace {

struct PagesCase {
  const char* name;
  StageOf stage;
  int pages;
  std::size_t limit;  // characters a page may hold
};

const PopUp* popUpOf(StageOf s) {
  return s.league == kSemiprofessionalLeague ? semiprofessionalPopUp(s.stage)
                                             : professionalPopUp(s.stage);
}

// Characters, not bytes: the Portuguese pages hold accented letters.
std::size_t characters(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

class UpperPages : public ::testing::TestWithParam<PagesCase> {};

// How each page lies in the panel: table_pages_test.cpp.
TEST_P(UpperPages, HoldTheirPagesWithinTheLimit) {
  const PagesCase& c = GetParam();
  const PopUp* p = popUpOf(c.stage);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->pageCount(), c.pages);
  for (int page = 1; page <= c.pages; ++page) {
    for (common::Language l : {common::Language::Portuguese, common::Language::English}) {
      const std::string_view text = p->text(page, l, PagerPath::Press);
      EXPECT_FALSE(text.empty()) << "page " << page;
      EXPECT_LE(characters(text), c.limit) << text;
      EXPECT_EQ(p->text(page, l, PagerPath::Enter), text) << "Enter shows the same pages";
    }
  }
}

constexpr std::size_t kSemiLimit = 72;
// The Professional pages have no set limit; this is what the panel holds in
// the game's font, with a margin.
constexpr std::size_t kProLimit = 125;

INSTANTIATE_TEST_SUITE_P(
    Stages, UpperPages,
    ::testing::Values(PagesCase{"Semi_01", {kSemiprofessionalLeague, 1}, 1, kSemiLimit},
                      PagesCase{"Semi_04", {kSemiprofessionalLeague, 4}, 2, kSemiLimit},
                      PagesCase{"Semi_07", {kSemiprofessionalLeague, 7}, 2, kSemiLimit},
                      PagesCase{"Pro_01", {kProfessionalLeague, 1}, 4, kProLimit},
                      PagesCase{"Pro_08", {kProfessionalLeague, 8}, 1, kProLimit},
                      PagesCase{"Pro_10", {kProfessionalLeague, 10}, 2, kProLimit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpperPages, OnlyTheTeachingStagesOpenAPopUp) {
  for (int stage = 0; stage <= 11; ++stage) {
    EXPECT_EQ(semiprofessionalPopUp(stage) != nullptr, stage == 1 || stage == 4 || stage == 7)
        << "Semiprofessional " << stage;
    EXPECT_EQ(professionalPopUp(stage) != nullptr, stage == 1 || stage == 8 || stage == 10)
        << "Professional " << stage;
  }
}

}  // namespace
}  // namespace leagues::testing
