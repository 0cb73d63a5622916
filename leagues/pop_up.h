#pragma once

#include <span>
#include <string_view>

#include "common/language.h"

namespace leagues {

// How a page was turned: by a mouse press or by Enter. Both show the same
// pages, except a page that has a text of its own for Enter.
enum class PagerPath { Press, Enter };

// One page of a tutorial pop-up, in both languages.
struct PopUpPage {
  std::string_view portuguese;
  std::string_view english;
  // Shown instead when the page is reached by Enter; empty: the same text.
  std::string_view enterPortuguese = {};
  std::string_view enterEnglish = {};

  std::string_view text(common::Language language, PagerPath path) const;
};

// A stage's tutorial pop-up: its pages in order, page 1 first.
struct PopUp {
  std::span<const PopUpPage> pages;

  int pageCount() const { return static_cast<int>(pages.size()); }
  // Page 1 to pageCount(); empty outside.
  std::string_view text(int page, common::Language language, PagerPath path) const;
};

// The pop-up a league shows at one of its stages.
struct StagePopUp {
  int stage;
  PopUp popUp;
};

// The pop-up of `stage` among a league's, or nullptr where it shows none.
const PopUp* popUpOf(std::span<const StagePopUp> popUps, int stage);

// What one press or Enter did to an open pop-up.
enum class PageTurn {
  None,      // the pop-up was not open
  NextPage,  // a later page, not yet the last, is shown
  LastPage,  // the last page is shown: the tutorial flag is to be saved
  Closed,    // the press after the last page closed it
};

// The pager's state, the league object's `post`, `message` and `limite`. The
// turn is tested before the close, so the press that shows the last page
// leaves the pop-up open and the next one closes it.
struct PopUpState {
  int post = 0;     // 1 while open
  int message = 0;  // the page shown, 1 to limite
  int limite = 0;   // the page count; 0 in a stage without a pop-up

  PageTurn turn();
};

}  // namespace leagues
