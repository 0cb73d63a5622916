// The tutorial pages call each thing by the one word the glossary gives it:
// words that once stood for the same thing on some pages stay retired, on
// every page of every stage, in both languages and by both ways of turning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "leagues/league_tables.h"
#include "tests/support/stages.h"

namespace leagues::testing {
namespace {

struct RetiredWord {
  common::Language language;
  std::string_view retired;  // lower case
  std::string_view word;     // what the pages say instead
};

constexpr RetiredWord kRetired[] = {
    {common::Language::Portuguese, "marca de retorno", "ponto de retorno"},
    {common::Language::Portuguese, "botão de início", "botão de largada"},
    {common::Language::Portuguese, "guarda", "policial"},
    {common::Language::Portuguese, "faixa", "travessia"},
    {common::Language::English, "respawn mark", "respawn point"},
    {common::Language::English, "the view", "the camera"},
    {common::Language::English, "racer", "ball"},
    {common::Language::English, "marble", "ball"},
    {common::Language::English, "press a box", "click a box"},
};

// Lower case for ASCII; the retired words' accented letters are already so.
std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Whole words only ("guarda" is not in "aguarda"); any byte of a UTF-8
// letter counts as a letter.
bool holdsWord(std::string_view text, std::string_view word) {
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); };
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end])))
      return true;
  }
  return false;
}

TEST(PageWords, NoPageUsesARetiredWord) {
  int checked = 0;
  for (const common::StageId& s : testsupport::everyStage()) {
    const PopUp* popUp = leagueTable(s.league)->stage(s.stage)->popUp;
    if (!popUp) continue;
    for (int page = 1; page <= popUp->pageCount(); ++page)
      for (const RetiredWord& r : kRetired) {
        const std::string shown[] = {lowered(popUp->text(page, r.language, PagerPath::Press)),
                                     lowered(popUp->text(page, r.language, PagerPath::Enter))};
        for (const std::string& text : shown) {
          if (&text != &shown[0] && text == shown[0]) continue;  // no text of its own for Enter
          ++checked;
          EXPECT_FALSE(holdsWord(text, r.retired))
              << common::stageRoom(s) << " page " << page << " says \"" << r.retired
              << "\" where the pages say \"" << r.word << "\": " << text;
        }
      }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace leagues::testing
