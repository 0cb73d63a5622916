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

constexpr PopUp kStage1PopUp{kStage1};
constexpr PopUp kStage4PopUp{kStage4};
constexpr PopUp kStage7PopUp{kStage7};

}  // namespace

const PopUp* semiprofessionalPopUp(int stage) {
  switch (stage) {
    case 1:
      return &kStage1PopUp;
    case 4:
      return &kStage4PopUp;
    case 7:
      return &kStage7PopUp;
    default:
      return nullptr;
  }
}

}  // namespace leagues
