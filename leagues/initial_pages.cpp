// The Initial league's tutorial pages. They teach the game from the start,
// one idea a page, short enough for the pop-up panel.
#include <array>

#include "leagues/initial_table.h"

namespace leagues {
namespace {

constexpr std::array<PopUpPage, 8> kStage1{{
    {"Bem-vindo ao Pardelume! Bolas coloridas correm sozinhas por um labirinto, e você aposta "
     "na vencedora.",
     "Welcome to Pardelume! Coloured balls race through a maze all by themselves, and you bet on "
     "the winner."},
    {"Você não as conduz: o caminho de cada uma depende do labirinto, dos seus atributos e do "
     "acaso.",
     "You do not steer them: their way follows from the maze, from their attributes and from "
     "chance."},
    {"Clique numa bola à direita da tela para apostar nela e depois no botão de início, no alto "
     "à esquerda.",
     "Click a ball on the right of the screen to bet on it, then press the start button at the "
     "top left."},
    {"Aqui só contam velocidade e sorte. Em cada bifurcação, uma bola com sorte toma mais vezes "
     "o rumo da chegada.",
     "Here only speed and luck count. At every fork, a lucky ball more often takes the way toward "
     "the finish."},
    {"Duas bolas correm nesta fase. A vermelha é lenta, mas tem sorte: muitas vezes acha o "
     "caminho certo.",
     "Two balls run in this stage. RED is slow, but lucky: it often finds the right way."},
    {"A azul é rápida, mas azarada: muitas vezes erra o caminho e tem de compensar com "
     "velocidade.",
     "BLUE is fast, but unlucky: it often takes the wrong way and has to make up for it with "
     "speed."},
    {"Escolha uma das duas e torça para a sorte estar do seu lado!",
     "Choose one of the two and hope that luck is on your side!"},
    {"Cuidado: esta é a fase mais fácil. Sair ou recomeçar sem vencer custa muitos pontos de "
     "ranking.",
     "Careful: this is the easiest stage. Leaving or restarting it without a win costs many rank "
     "points."},
}};

constexpr std::array<PopUpPage, 2> kStage2{{
    {"Agora as duas bolas são parecidas: a velocidade e a sorte delas são bem próximas.",
     "Now the two balls are alike: their speed and luck lie close together."},
    {"Pequenas diferenças decidem esta corrida. Compare os números de cada bola antes de "
     "apostar!",
     "Small differences decide this race. Compare the numbers of each ball before you bet!"},
}};

constexpr std::array<PopUpPage, 9> kStage3{{
    {"Nesta fase as duas bolas podem até ter exatamente a mesma velocidade e a mesma sorte.",
     "In this stage both balls may even get exactly the same speed and luck."},
    {"Aí ninguém consegue prever a vencedora: só o labirinto e o acaso decidem.",
     "Then nobody can foresee the winner: only the maze and chance decide."},
    {"Não gostou das bolas que vieram? Aperte Espaço para recomeçar a fase com novos atributos.",
     "Don't like the balls you got? Press Space to restart the stage with new attributes."},
    {"Mas recomeçar sem vencer pode custar pontos de ranking, então use com cuidado.",
     "But restarting without a win can cost rank points, so use it wisely."},
    {"Este labirinto é maior que a tela, então uma parte dele fica fora de vista.",
     "This maze is bigger than the screen, so part of it is out of view."},
    {"Para ver todos os detalhes, você pode mover o quadrado multicolorido pelo labirinto.",
     "To see all of its details, you can move the multicoloured square around the maze."},
    {"A câmera acompanha o quadrado, antes e durante a corrida.",
     "The view follows the square, before and during the race."},
    {"Segure o botão do mouse no joystick, no canto inferior esquerdo da tela, e arraste para "
     "mover o quadrado.",
     "Hold the mouse button on the joystick at the lower left of the screen and drag to move the "
     "square.",
     // No key moves the square, so the page reached by Enter says so.
     "Nenhuma tecla move o quadrado: use com o mouse o joystick da tela, no canto inferior "
     "esquerdo.",
     "No key moves the square: use the on-screen joystick at the lower left, with the mouse."},
    {"Clique numa bola de novo para acompanhá-la em vez do quadrado. Boa sorte!",
     "Click a ball again to follow it instead of the square. Good luck!"},
}};

constexpr std::array<PopUpPage, 1> kStage4{{
    {"A amarela e a verde entram na corrida! De agora em diante, quatro bolas disputam a "
     "chegada.",
     "YELLOW and GREEN join the race! From now on, four balls run for the finish."},
}};

constexpr std::array<PopUpPage, 1> kStage5{{
    {"Antes de apostar, observe bem o labirinto inteiro. Cada detalhe pode fazer diferença!",
     "Before you bet, take a good look at the whole maze. Every detail can make a difference!"},
}};

constexpr std::array<PopUpPage, 4> kStage6{{
    {"Este labirinto tem um circuito fechado: quem erra o caminho pode dar voltas e mais voltas "
     "nele.",
     "This maze holds a loop: a ball that takes the wrong way may go round it again and again."},
    {"Então, o que importa mais aqui: correr rápido ou escolher o caminho certo? Observe e "
     "descubra.",
     "So what matters more here: running fast, or choosing the right way? Watch and see."},
    {"Fases assim podem demorar muito, enquanto as bolas continuam dando voltas.",
     "Stages like this one can take a very long time, while the balls keep going round."},
    {"Dica: assim que a sua bola vencer, aperte Enter para seguir para a próxima fase sem "
     "esperar.",
     "Tip: as soon as your ball has won, press Enter to go on to the next stage without waiting."},
}};

constexpr std::array<PopUpPage, 3> kStage7{{
    {"Um labirinto grande! Com um caminho tão longo, a bola mais rápida não tem a vitória "
     "garantida.",
     "A big maze! With such a long way to go, the fastest ball is not sure to win."},
    {"Mas tamanho não é documento: um labirinto grande nem sempre é difícil.",
     "Still, size is not everything: a big maze is not always a hard one."},
    {"Volte a esta fase mais adiante no jogo, quando já conhecer melhor as bolas.",
     "Come back to this stage later in the game, once you know the balls better."},
}};

constexpr std::array<PopUpPage, 2> kStage8{{
    {"Perdeu uma corrida? Não desista: cada corrida é diferente, mesmo na mesma fase.",
     "Lost a race? Don't give up: every race is different, even in the same stage."},
    {"Repita a fase quantas vezes precisar. Com paciência, a sorte chega.",
     "Repeat a stage as often as you need. With patience, luck comes your way."},
}};

constexpr std::array<PopUpPage, 3> kStage9{{
    {"Atenção: este labirinto tem um beco sem saída. A bola que entra nele volta pelo caminho "
     "de onde veio.",
     "Watch out: this maze has a dead end. A ball that runs into it turns back the way it came."},
    {"Cada ida ao beco custa tempo duas vezes: na entrada e na volta.",
     "Every trip into the dead end costs time twice: going in and coming back out."},
    {"Aqui, o sentido em que a bola anda importa mais que a velocidade e as curvas juntas.",
     "Here, which way a ball is heading matters more than its speed and its turns put together."},
}};

constexpr std::array<PopUpPage, 4> kStage10{{
    {"A laranja, a roxa, a preta e a branca entram na corrida! Agora as oito bolas correm "
     "juntas.",
     "ORANGE, PURPLE, BLACK and WHITE join the race! Now all eight balls run together."},
    {"Uma fase com as oito bolas é a mais difícil: acertar a vencedora exige um bom olho.",
     "A stage with all eight balls is the hardest kind: picking the winner takes a good eye."},
    {"Aqui velocidade e sorte andam juntas: quanto mais rápida a bola, menos sorte ela costuma "
     "ter.",
     "Here speed and luck go hand in hand: the faster a ball, the less lucky it tends to be."},
    {"Esta é a última fase da liga Inicial. Vença e uma nova liga espera por você. Boa sorte!",
     "This is the last stage of the Initial league. Win it and a new league awaits. Good luck!"},
}};

constexpr std::array<PopUp, 10> kPopUps{{
    {kStage1},
    {kStage2},
    {kStage3},
    {kStage4},
    {kStage5},
    {kStage6},
    {kStage7},
    {kStage8},
    {kStage9},
    {kStage10},
}};

}  // namespace

const PopUp* initialPopUp(int stage) {
  return isStage(stage) ? &kPopUps[static_cast<std::size_t>(stage - 1)] : nullptr;
}

}  // namespace leagues
