// The Average league's tutorial pages: caution at the road crossing, the
// race the last arrival wins, and a run-over that helps.
#include <array>

#include "leagues/average_table.h"

namespace leagues {
namespace {

constexpr std::array<PopUpPage, 3> kStage6{{
    {"Entra em jogo o cuidado: veja a pista que corta este labirinto.",
     "Caution comes into play: see the road that cuts across this maze."},
    {"Na faixa, a bola espera um segundo por ponto de cuidado.",
     "At the crossing, a ball waits one second per point of caution."},
    {"Atropelada, ela volta ao início: antes tarde do que atropelada!",
     "Run over, it goes back to the start: better late than run over!"},
}};

constexpr std::array<PopUpPage, 3> kStage9{{
    {"Atenção: nesta fase a aposta vira do avesso!",
     "Careful: in this stage the bet turns upside down!"},
    {"Vence a bola que chegar por último, não a primeira.",
     "The ball that arrives last wins, not the first one."},
    {"Quem tem pouco cuidado é atropelada mais e pode chegar por último.",
     "A careless ball is run over more often and may well come in last."},
}};

constexpr std::array<PopUpPage, 2> kStage10{{
    {"Ser atropelada nem sempre é uma derrota.", "Being run over is not always a loss."},
    {"Aqui a marca de retorno fica logo depois da pista: nada se perde!",
     "Here the respawn mark lies just past the road: nothing is lost!"},
}};

constexpr StagePopUp kPopUps[] = {{6, {kStage6}}, {9, {kStage9}}, {10, {kStage10}}};

}  // namespace

const PopUp* averagePopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
