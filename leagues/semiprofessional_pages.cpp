// The Semiprofessional league's tutorial pages: short, one idea a page.
#include <array>

#include "leagues/semiprofessional_table.h"

namespace leagues {
namespace {

constexpr std::array<PopUpPage, 1> kStage1{{
    {"Pontes! Numa ponte, uma bola pode passar sobre outra ou sumir sob ela.",
     "Bridges! On a bridge, one ball may pass over another or vanish under it."},
}};

constexpr std::array<PopUpPage, 2> kStage4{{
    {"Nesta fase você tem 20 pontos para montar a bola em que apostar.",
     "In this stage you get 20 points to build the ball you bet on."},
    {"Aposte, abra os pontos no alto, gaste todos, aperte OK e dê a largada.",
     "Bet, open the points at the top, spend them all, press OK, then start."},
}};

constexpr std::array<PopUpPage, 2> kStage7{{
    {"Parece familiar? Este é o labirinto da fase 9 da liga Média.",
     "Look familiar? This is the maze of stage 9 of the Average league."},
    {"E de novo vence a última a chegar. Gaste bem os seus 35 pontos!",
     "And again the last ball in wins. Spend your 35 points wisely!"},
}};

constexpr StagePopUp kPopUps[] = {{1, {kStage1}}, {4, {kStage4}}, {7, {kStage7}}};

}  // namespace

const PopUp* semiprofessionalPopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
