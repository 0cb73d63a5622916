/*
 * Finds a stage's pop-up, picks the text of one page and steps the pager one press at a time.
 */
#include "leagues/pop_up.h"

namespace leagues {

std::string_view PopUpPage::text(common::Language language, PagerPath path) const {
  std::string_view enter = common::pick(language, enterPortuguese, enterEnglish);
  // The test is per language: an Enter text given only in English leaves the Portuguese page
  // unchanged.
  if (path == PagerPath::Enter && !enter.empty()) return enter;
  return common::pick(language, portuguese, english);
}

std::string_view PopUp::text(int page, common::Language language, PagerPath path) const {
  if (page < 1 || page > pageCount()) return {};
  return pages[static_cast<std::size_t>(page - 1)].text(language, path);
}

const PopUp* popUpOf(std::span<const StagePopUp> popUps, int stage) {
  for (const StagePopUp& p : popUps)
    if (p.stage == stage) return &p.popUp;
  return nullptr;
}

// With limite 3 and message 1, three calls give NextPage, LastPage and Closed.
PageTurn PopUpState::turn() {
  if (post == 0) return PageTurn::None;
  if (message < limite) {
    ++message;
    return message == limite ? PageTurn::LastPage : PageTurn::NextPage;
  }
  post = 0;
  return PageTurn::Closed;
}

}  // namespace leagues
