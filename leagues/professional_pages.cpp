// The Professional league's tutorial pages, written to fit the pop-up panel.
#include <array>

#include "leagues/professional_table.h"

namespace leagues {
namespace {

// The first entry is page 1. Each entry gives Portuguese, then English; with the Enter texts left
// out, both paths show the same words. The array size is the page count, so a size larger than the
// entries would add empty pages.
constexpr std::array<PopUpPage, 4> kStage1{{
    {"Novidade: o cotovelo giratório! É aquele quadrado cinza no meio do caminho, com a "
     "passagem amarela.",
     "Something new: the rotating elbow! It is the grey square on the way, with a yellow "
     "passage through it."},
    {"Ele não olha a sorte de ninguém. Cada bola que chega segue pela passagem aberta, e o "
     "cotovelo gira para a próxima.",
     "It cares nothing for luck. Each ball that reaches it goes on through the open passage, and "
     "then the elbow turns for the next."},
    {"Então quem decide o caminho é a ordem de chegada: a primeira vai para um lado, a segunda "
     "para outro, e assim por diante.",
     "So the order of arrival decides the way: the first ball goes one way, the second another, "
     "and so on."},
    {"Escolha bem a sua bola e torça para que ela chegue ao cotovelo na hora certa!",
     "Choose your ball well, and may it reach the elbow at just the right moment!"},
}};

// For stage 8 alone: stage 9 shares the maze but has no row in kPopUps.
constexpr std::array<PopUpPage, 1> kStage8{{
    {"Repare: este labirinto é dividido em partes, e só o cotovelo giratório leva de uma parte "
     "à outra.",
     "Look closely: this maze is split into parts, and only the rotating elbow leads from one "
     "part to the next."},
}};

constexpr std::array<PopUpPage, 2> kStage10{{
    {"Teletransporte! Os quadrados roxos e verdes levam as bolas de um ponto do labirinto a "
     "outro num piscar de olhos.",
     "Teleport! The purple and green squares carry the balls from one spot of the maze to another "
     "in the blink of an eye."},
    {"Todo quadrado roxo e verde parado leva ao único que vibra: é dali que as bolas saem "
     "correndo.",
     "Every still purple and green square leads to the one square that vibrates: that is where "
     "the balls come out."},
}};

// The rows only view the page arrays, which therefore need static storage. A stage belongs in one
// row at most, since the lookup stops at the first match.
constexpr StagePopUp kPopUps[] = {{1, {kStage1}}, {8, {kStage8}}, {10, {kStage10}}};

}  // namespace

// A stage without a row gets nullptr, so a stage table can pass its own number unchecked, as
// stage9() does.
const PopUp* professionalPopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
