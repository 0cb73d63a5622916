// The Legendary league's tutorial pages: death squares, the last arrival
// that a death cannot steal, a finish that is near and far, and the send-off
// before the last stage of the game.
#include <array>

#include "leagues/legendary_table.h"

namespace leagues {
namespace {

// A page holds its Portuguese text first, then its English. Adjacent literals join into one
// string, so the space that ends a piece keeps the words apart, as in "meio da " before "corrida."
// The array size must follow the pages: one page too many fails to compile, one too few leaves a
// page without text.
constexpr std::array<PopUpPage, 4> kStage3{{
    {"Atenção: nesta liga as bolas são mortais. Daqui em diante, uma bola pode morrer no meio da "
     "corrida.",
     "Beware: in this league the balls are mortal. From now on, a ball can die in the middle of "
     "the race."},
    {"Os quadrados brancos com X vermelho, nos becos, são quadrados da morte: a bola que toca um "
     "sai da corrida. Use o joystick para vê-los.",
     "The white squares with a red X in the dead ends are death squares: a ball that touches one "
     "is out. Use the joystick to see them."},
    {"Aqui vence quem chegar por último, mas morrer não conta como chegar por último: a vitória "
     "fica com a última bola que cruzar a chegada viva.",
     "Here the last ball in wins, but dying does not count as arriving last: the win goes to the "
     "last ball that crosses the finish alive."},
    {"E não há volta: uma bola morta está fora até o fim da corrida. Escolha bem e cuide dela!",
     "And there is no way back: a dead ball stays out until the race is over. Choose well and "
     "take care of it!"},
}};

// The text rests on stage7() in the league's table, which calls lastArrivalWins() and gives a pool
// of 25 points; change the rules and these pages together.
constexpr std::array<PopUpPage, 2> kStage7{{
    {"De novo vence quem chegar por último. Lembre-se: uma bola que morre não chega, e por isso "
     "não pode ser a última a chegar.",
     "Once again the last ball in wins. Remember: a ball that dies never arrives, so it cannot be "
     "the last to arrive."},
    {"Um quadrado da morte espera num beco sem saída. Pense nisso antes de gastar seus pontos: "
     "devagar, sim, mas viva até a chegada!",
     "A death square waits in a dead end. Bear it in mind before you spend your points: slow, "
     "yes, but alive to the finish!"},
}};

// No race rule is explained here: stage8() does not call lastArrivalWins(), and the pages speak of
// the maze's shape alone.
constexpr std::array<PopUpPage, 4> kStage8{{
    {"Sabe quando a gente está quase lá, tão perto que dá para ver a chegada?",
     "You know that feeling of being almost there, so close you can see the finish?"},
    {"Pois é o que as bolas vão sentir aqui: a chegada fica logo ali, do outro lado de uma "
     "parede.",
     "That is what the balls will feel here: the finish lies just over there, on the other side "
     "of a wall."},
    {"Mas não há atalho. Para alcançá-la, elas precisam dar a volta no labirinto inteiro.",
     "But there is no shortcut. To reach it, they must go all the way round the maze."},
    {"Tão perto e, ao mesmo tempo, tão longe. Que a sua bola não perca a paciência!",
     "So near and yet so far. May your ball keep its patience!"},
}};

// Pages two to seven take one attribute each, from luck to intelligence, and page eight the
// elbows. LeagueObject saves the tutorial flag when it shows the last page, here the eighth, so a
// restart before that starts again from page one.
constexpr std::array<PopUpPage, 8> kStage10{{
    {"Você chegou à última fase do jogo! O fim está perto: vença esta corrida e o Pardelume é "
     "seu.",
     "You have reached the last stage of the game! The end is near: win this race and Pardelume "
     "is yours."},
    {"Que a sorte guie a sua bola em cada bifurcação.", "May luck guide your ball at every fork."},
    {"Que a velocidade a leve pelos corredores mais longos.",
     "May speed carry it down the longest corridors."},
    {"Que o foco a faça passar pelos quadros sem parar.",
     "May focus carry it past the paintings without a stop."},
    {"Que a atração baixa a mantenha longe dos policiais.",
     "May low attraction keep it clear of the police officers."},
    {"Que a cautela a leve sã e salva por cada travessia.",
     "May caution see it over every road crossing in one piece."},
    {"Que a inteligência a faça aprender com cada erro.",
     "May intelligence make it learn from every mistake."},
    {"E que a ordem de chegada nos cotovelos esteja a seu favor. Boa sorte!",
     "And may the order of arrival at the elbows be on your side. Good luck!"},
}};

// These stage numbers must agree with the calls in legendary_table.cpp. A new entry also needs a
// .popUp line in its stage there, because StageTable::popUp is nullptr by default.
constexpr StagePopUp kPopUps[] = {{3, {kStage3}}, {7, {kStage7}}, {8, {kStage8}}, {10, {kStage10}}};

}  // namespace

// StageTable keeps the returned pointer and copies no page, so the pop-ups must live as long as
// the tables.
const PopUp* legendaryPopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
