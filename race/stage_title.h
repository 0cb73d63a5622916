#pragma once

#include <string_view>

namespace race {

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
