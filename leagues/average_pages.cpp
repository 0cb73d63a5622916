// The Average league's tutorial pages: caution at the road crossing, the
// race the last arrival wins, and a run-over that helps.
#include <array>

#include "leagues/average_table.h"

namespace leagues {
namespace {

constexpr std::array<PopUpPage, 3> kStage6{{
    {"Entra em jogo a cautela: procure a travessia neste labirinto.",
     "Caution comes into play: look for the road crossing in this maze."},
    {"Na travessia, a bola espera um segundo por ponto de cautela.",
     "At the crossing, a ball waits one second per point of caution."},
    {"Atropelada, ela volta ao início: antes tarde do que atropelada!",
     "Run over, it goes back to the start: better late than run over!"},
}};

constexpr std::array<PopUpPage, 3> kStage9{{
    {"Atenção: nesta fase a aposta vira do avesso!",
     "Careful: in this stage the bet turns upside down!"},
    {"Vence a bola que chegar por último, não a primeira.",
     "The ball that arrives last wins, not the first one."},
    {"Com pouca cautela, a bola é atropelada mais vezes e pode ser a última.",
     "A ball with little caution is run over more often and may come last."},
}};

constexpr std::array<PopUpPage, 2> kStage10{{
    {"Ser atropelada nem sempre é uma derrota.", "Being run over is not always a loss."},
    {"Aqui a marca de retorno fica logo depois da travessia: nada se perde!",
     "Here the respawn mark lies just past the crossing: nothing is lost!"},
}};

constexpr StagePopUp kPopUps[] = {{6, {kStage6}}, {9, {kStage9}}, {10, {kStage10}}};

}  // namespace

const PopUp* averagePopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
