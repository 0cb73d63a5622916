// The pager's page turns over pop-ups of every length a league uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leagues/initial_table.h"
#include "leagues/pop_up.h"

namespace leagues {
namespace {

// An opened pop-up of `pages` pages, as a league object's create leaves it.
PopUpState opened(int pages) {
  return {.post = 1, .message = 1, .limite = pages};
}

class PagerTurns : public ::testing::TestWithParam<int> {};

TEST_P(PagerTurns, ShowsEveryPageSavesAtTheLastAndClosesAtThePressAfter) {
  const int pages = GetParam();
  PopUpState s = opened(pages);
  for (int press = 1; press < pages; ++press) {
    const PageTurn turn = s.turn();
    EXPECT_EQ(turn, press == pages - 1 ? PageTurn::LastPage : PageTurn::NextPage) << press;
    EXPECT_EQ(s.message, press + 1);
    EXPECT_EQ(s.post, 1) << "the press that shows the last page leaves the pop-up open";
  }
  EXPECT_EQ(s.turn(), PageTurn::Closed) << "closes at press " << pages;
  EXPECT_EQ(s.post, 0);
  EXPECT_EQ(s.message, pages);
  EXPECT_EQ(s.turn(), PageTurn::None) << "a closed pop-up stays closed";
}

INSTANTIATE_TEST_SUITE_P(PageCounts, PagerTurns, ::testing::Values(1, 2, 3, 4, 8, 9),
                         [](const auto& info) { return "Pages" + std::to_string(info.param); });

TEST(Pager, NeverActsWithoutAnOpenPopUp) {
  // No pop-up in the stage, or the flag was set when the room was built.
  for (PopUpState s : {PopUpState{}, PopUpState{.post = 0, .message = 1, .limite = 4}}) {
    const PopUpState before = s;
    EXPECT_EQ(s.turn(), PageTurn::None);
    EXPECT_EQ(s.message, before.message);
    EXPECT_EQ(s.limite, before.limite);
  }
}

TEST(InitialPopUps, PageCountsAndTheEnterOnlyPage) {
  const std::vector<int> pages{8, 2, 9, 1, 1, 4, 3, 2, 3, 4};
  for (int stage = 1; stage <= 10; ++stage) {
    const PopUp* p = initialPopUp(stage);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->pageCount(), pages[stage - 1]) << "stage " << stage;
    for (int page = 1; page <= p->pageCount(); ++page) {
      for (auto lang : {common::Language::Portuguese, common::Language::English}) {
        const auto press = p->text(page, lang, PagerPath::Press);
        const auto enter = p->text(page, lang, PagerPath::Enter);
        EXPECT_FALSE(press.empty());
        const bool enterOnly = stage == 3 && page == 8;
        EXPECT_EQ(press != enter, enterOnly) << "stage " << stage << " page " << page;
      }
      EXPECT_NE(p->text(page, common::Language::Portuguese, PagerPath::Press),
                p->text(page, common::Language::English, PagerPath::Press));
    }
  }
}

// No key moves the camera square: the page reached by Enter must not send the
// player to the keyboard.
TEST(InitialPopUps, TheEnterPageNamesTheJoystickNotArrowKeys) {
  const PopUp* p = initialPopUp(3);
  const auto en = p->text(8, common::Language::English, PagerPath::Enter);
  const auto pt = p->text(8, common::Language::Portuguese, PagerPath::Enter);
  EXPECT_NE(en.find("joystick"), std::string_view::npos);
  EXPECT_NE(pt.find("joystick"), std::string_view::npos);
  EXPECT_EQ(en.find("arrow"), std::string_view::npos);
  EXPECT_EQ(pt.find("seta"), std::string_view::npos);
}

}  // namespace
}  // namespace leagues
