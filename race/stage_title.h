#pragma once

#include <array>
#include <string>
#include <string_view>

namespace race {

// The texts, images and button boxes of the stage screen in one language.
struct ScreenTexts {
  std::string resultados;
  std::string btnVoltar;
  std::string btnNext;
  int backButX2 = 0;
  int advButX1 = 0, advButY1 = 0, advButX2 = 0, advButY2 = 0;
  std::string stt_01, stt_02, stt_03, stt_04, stt_05, stt_06;  // attribute labels
  std::string escolha;

  // The attribute labels in attribute order.
  std::array<std::string_view, 6> attributeLabels() const {
    return {stt_01, stt_02, stt_03, stt_04, stt_05, stt_06};
  }
};

// By the "idioma" setting (0 Portuguese, else English).
ScreenTexts screenTexts(int idioma);

// The league title image and where the stage number stands after it, by
// language; the number's frame differs by league and language.
struct StageTitle {
  std::string_view image;
  int numberFrame;
  double numberX;
};

// League 1 to 8 in language 0 or 1; nullptr for anything else.
const StageTitle* stageTitle(int choice, int idioma);

// "spr_01" .. "spr_10"; empty outside 1 to 10.
std::string_view stageNumberSprite(int fase);

// The goal label for goal value 1 (first arrival) or 8 (last); empty otherwise.
std::string_view goalLabel(int goal, int idioma);

}  // namespace race
