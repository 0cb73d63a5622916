/*
 * Supplies the language-dependent texts, sprites and button edges of the stage screen. screenTexts
 * builds a new set on each call, while the other functions look up fixed entries and answer
 * nullptr or an empty view outside their range. screenTexts passes idioma through languageOf,
 * whereas stageTitle and goalLabel accept only 0 and 1.
 */
#include "race/stage_title.h"

#include <array>

#include "common/attribute.h"
#include "common/language.h"
#include "common/leagues.h"

namespace race {
namespace {

// league counts from 1. The calls for kTitles are evaluated at compile time, so a league number
// outside the table stops the build.
constexpr StageTitle titled(int league, int idioma, int numberFrame, double numberX) {
  const common::League& l = common::kLeagues[league - 1];
  return {idioma == 0 ? l.titlePortuguese : l.titleEnglish, numberFrame, numberX};
}

// [league - 1][idioma]: where the stage number stands after each title image.
constexpr std::array<std::array<StageTitle, 2>, common::kLeagueCount> kTitles{{
    {{titled(1, 0, 3, 143), titled(1, 1, 3, 138)}},
    {{titled(2, 0, 4, 302), titled(2, 1, 1, 288)}},
    {{titled(3, 0, 4, 151), titled(3, 1, 3, 203)}},
    {{titled(4, 0, 2, 369), titled(4, 1, 2, 390)}},
    {{titled(5, 0, 1, 278), titled(5, 1, 1, 291)}},
    {{titled(6, 0, 2, 238), titled(6, 1, 2, 237)}},
    {{titled(7, 0, 3, 200), titled(7, 1, 3, 197)}},
    {{titled(8, 0, 2, 196), titled(8, 1, 0, 235)}},
}};

constexpr std::array<std::string_view, 10> kNumbers{"spr_01", "spr_02", "spr_03", "spr_04",
                                                    "spr_05", "spr_06", "spr_07", "spr_08",
                                                    "spr_09", "spr_10"};

}  // namespace

ScreenTexts screenTexts(int idioma) {
  using common::pick;
  const common::Language l = common::languageOf(idioma);
  ScreenTexts t;
  t.resultados = pick<std::string>(l, "RESULTADOS:", "RESULTS:");
  t.btnVoltar = pick<std::string>(l, "spr_BRA_Back", "spr_ENG_Back");
  t.btnNext = pick<std::string>(l, "spr_BRA_Next", "spr_ENG_Next");
  // Only the right edge of Back varies: pressResultsButtons fixes the left one at 85, giving 85 to
  // 253 in Portuguese and 85 to 212 in English.
  t.backButX2 = pick(l, 253, 212);
  t.advButX1 = pick(l, 534, 639);
  t.advButY1 = pick(l, 594, 593);
  t.advButX2 = pick(l, 765, 765);
  t.advButY2 = pick(l, 653, 640);
  // The order of these pointers must agree with indexOf, because attributeLabels hands the same
  // six fields out in attribute order.
  std::string* const labels[] = {&t.stt_01, &t.stt_02, &t.stt_03, &t.stt_04, &t.stt_05, &t.stt_06};
  for (const common::Attribute a : common::kAttributes)
    *labels[common::indexOf(a)] = common::labelOf(a, l == common::Language::English);
  t.escolha = pick<std::string>(l, "APOSTE EM UM CARA!!!", "BET ON A RACER!!!");
  return t;
}

const StageTitle* stageTitle(int choice, int idioma) {
  // Both indexes are checked before the table is touched. The pointer returned leads into a static
  // table, so it stays valid and must not be freed.
  if (!common::leagueOf(choice) || idioma < 0 || idioma > 1) return nullptr;
  return &kTitles[choice - 1][idioma];
}

std::string_view stageNumberSprite(int fase) {
  // Stage 10 takes index 9, the last entry.
  return fase >= 1 && fase <= 10 ? kNumbers[fase - 1] : std::string_view{};
}

std::string_view goalLabel(int goal, int idioma) {
  if (idioma < 0 || idioma > 1) return {};
  if (goal == 1) return idioma == 0 ? "spr_BRA_First" : "spr_ENG_First";
  if (goal == 8) return idioma == 0 ? "spr_BRA_Last" : "spr_ENG_Last";
  return {};
}

}  // namespace race
