/*
 * Holds the main menu's words and play-image names as constants, one set per language, from which
 * ObjMainMenu::chooseLanguage copies one into its fields. The play button's edges belong to the
 * set because they differ by language.
 */
#pragma once

#include <array>
#include <string_view>

namespace frontend {

// The main menu's words in one language.
struct MainMenuTexts {
  std::string_view playImage;
  std::string_view online;
  int playButX2, playButY2;  // the play image's right and bottom edges
  // Must have as many entries as ObjMainMenu::textATT, which is filled index by index.
  std::array<std::string_view, 4> news;
};

inline constexpr MainMenuTexts kMainMenuPortuguese{
    "spr_BRA_Play",
    "ATUALMENTE INDISPONÍVEL.",
    471,
    490,
    {"Estou levando a resolução do jogo para Full HD.",
     "Sei de um erro na ordem de desenho das fases com pontes, mas ele não atrapalha o jogo.",
     "Estou melhorando a tradução para o inglês.", "Estou compondo uma música nova."}};

inline constexpr MainMenuTexts kMainMenuEnglish{
    "spr_ENG_Play",
    "CURRENTLY UNAVAILABLE.",
    376,
    488,
    {"I am raising the game's resolution to full HD.",
     "I know of a drawing-order glitch in the stages with bridges, but it does not affect play.",
     "I am improving the English translation.", "I am composing a new music track."}};

}  // namespace frontend
