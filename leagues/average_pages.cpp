// The Average league's tutorial pages: caution at the road crossing, the
// race the last arrival wins, and a run-over that helps.
#include <array>

#include "leagues/average_table.h"

namespace leagues {
namespace {

// These pages state the rules of the crossing in words, the wait of one second per point of
// caution among them, so a change to such a rule needs both languages changed here.
constexpr std::array<PopUpPage, 3> kStage6{{
    {"Atenção à travessia: a bola atropelada volta ao ponto de retorno.",
     "Mind the road crossing: a ball run over returns to the respawn point."},
    {"Na travessia, a bola espera um segundo por ponto de cautela.",
     "At the crossing, a ball waits one second per point of caution."},
    {"Mais cautela, mais chance de atravessar: antes tarde que atropelada!",
     "More caution, more chance to get across: better late than run over!"},
}};

// Goes with lastArrivalWins() in stage9() of the Average table. If that rule moves to another
// stage, these pages and their row below must move too.
constexpr std::array<PopUpPage, 3> kStage9{{
    {"Atenção: nesta fase, vencer funciona ao contrário!",
     "Careful: in this stage, winning works the other way round!"},
    {"Vence a bola que chegar por último, não a primeira.",
     "The ball that arrives last wins, not the first one."},
    {"Com pouca cautela, a bola é atropelada mais vezes e pode ser a última.",
     "A ball with little caution is run over more often and may come last."},
}};

// The text relies on where the respawn point stands in this stage's maze, so it has to be checked
// when the maze is rearranged.
constexpr std::array<PopUpPage, 2> kStage10{{
    {"Ser atropelada nem sempre é uma derrota.", "Being run over is not always a loss."},
    {"Aqui o ponto de retorno fica logo após a travessia: pouco se perde!",
     "Here the respawn point lies just past the crossing: little is lost!"},
}};

// Keys are stage numbers within the league, 1 to 10, not the running numbers 21 to 30. The table's
// stage functions ask with the same 6, 9 and 10.
constexpr StagePopUp kPopUps[] = {{6, {kStage6}}, {9, {kStage9}}, {10, {kStage10}}};

}  // namespace

// Stages without a row give nullptr, the answer for seven of the league's ten stages.
const PopUp* averagePopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
