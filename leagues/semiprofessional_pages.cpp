// The Semiprofessional league's tutorial pages: short, one idea a page.
#include <array>

#include "leagues/semiprofessional_table.h"

namespace leagues {
namespace {

constexpr std::array<PopUpPage, 1> kStage1{{
    {"Pontes! Aqui uma bola pode passar por cima de outra ou sumir por baixo.",
     "Bridges! Here one ball may run over another or vanish underneath."},
}};

constexpr std::array<PopUpPage, 2> kStage4{{
    {"Nesta fase você tem 20 pontos para montar a bola em que apostar.",
     "In this stage you get 20 points to build the ball you bet on."},
    {"Escolha a bola, abra os pontos no alto e gaste todos antes de largar.",
     "Pick a ball, open the points at the top and spend them all, then start."},
}};

constexpr std::array<PopUpPage, 2> kStage7{{
    {"Parece familiar? Este é o labirinto da fase 9 da liga Média.",
     "Look familiar? This is the maze of stage 9 of the Average league."},
    {"Mas agora vence a última a chegar. Gaste bem os seus 35 pontos!",
     "But now the last ball in wins. Spend your 35 points wisely!"},
}};

constexpr StagePopUp kPopUps[] = {{1, {kStage1}}, {4, {kStage4}}, {7, {kStage7}}};

}  // namespace

const PopUp* semiprofessionalPopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
