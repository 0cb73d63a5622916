#include "race/stage_title.h"

#include <array>

#include "common/language.h"

namespace race {
namespace {

// [league - 1][idioma]
constexpr std::array<std::array<StageTitle, 2>, 8> kTitles{{
    {{{"spr_Txt_Inicial", 3, 143}, {"spr_Txt_Initial", 3, 138}}},
    {{{"spr_Txt_Intermediaria", 4, 302}, {"spr_Txt_Intermediate", 1, 288}}},
    {{{"spr_Txt_Media", 4, 151}, {"spr_Txt_Average", 3, 203}}},
    {{{"spr_Txt_Semiprofissional", 2, 369}, {"spr_Txt_Semi", 2, 390}}},
    {{{"spr_Txt_Profissional", 1, 278}, {"spr_Txt_Professional", 1, 291}}},
    {{{"spr_Txt_Avancada", 2, 238}, {"spr_Txt_Advanced", 2, 237}}},
    {{{"spr_Txt_Extrema", 3, 200}, {"spr_Txt_Extreme", 3, 197}}},
    {{{"spr_Txt_Lendaria", 2, 196}, {"spr_Txt_Legendary", 0, 235}}},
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
  t.backButX2 = pick(l, 253, 212);
  t.advButX1 = pick(l, 534, 639);
  t.advButY1 = pick(l, 594, 593);
  t.advButX2 = pick(l, 765, 765);
  t.advButY2 = pick(l, 653, 640);
  t.stt_01 = pick<std::string>(l, "VEL", "SPE");
  t.stt_02 = pick<std::string>(l, "SOR", "LUC");
  t.stt_03 = "FOC";
  t.stt_04 = "ATR";
  t.stt_05 = "CAU";
  t.stt_06 = "INT";
  t.escolha = pick<std::string>(l, "APOSTE EM UM CARA!!!", "BET ON A RACER!!!");
  return t;
}

const StageTitle* stageTitle(int choice, int idioma) {
  if (choice < 1 || choice > 8 || idioma < 0 || idioma > 1) return nullptr;
  return &kTitles[choice - 1][idioma];
}

std::string_view stageNumberSprite(int fase) {
  return fase >= 1 && fase <= 10 ? kNumbers[fase - 1] : std::string_view{};
}

std::string_view goalLabel(int goal, int idioma) {
  if (idioma < 0 || idioma > 1) return {};
  if (goal == 1) return idioma == 0 ? "spr_BRA_First" : "spr_ENG_First";
  if (goal == 8) return idioma == 0 ? "spr_BRA_Last" : "spr_ENG_Last";
  return {};
}

}  // namespace race
