// The Initial league's tutorial pages. They teach the game from the start,
// one idea a page, short enough for the pop-up panel.
#include <array>

#include "leagues/initial_table.h"

namespace leagues {
namespace {

// A page holds its Portuguese text first and its English text second. Neighbouring literals are
// joined with nothing between them, which is why a piece that goes on ends in a space. The array
// size is written by hand: with 9 in place of 8 the code would still compile and leave a blank
// ninth page, while 7 would not compile. The pages on RED and BLUE describe the fixed draws of
// this stage, speed 2 with luck 7 and speed 8 with luck 1, and must change along with them.
constexpr std::array<PopUpPage, 8> kStage1{{
    {"Bem-vindo ao Pardelume! Bolas coloridas correm sozinhas por um labirinto, e você aposta "
     "na vencedora.",
     "Welcome to Pardelume! Coloured balls race through a maze all by themselves, and you bet on "
     "the winner."},
    {"Você não controla as bolas: o caminho de cada uma depende do labirinto, dos atributos dela "
     "e do acaso.",
     "You don't steer them: where each one goes depends on the maze, on its attributes and on "
     "chance."},
    {"Clique em uma bola no painel à direita para apostar nela. Depois clique no botão de "
     "largada, no alto à esquerda.",
     "Click a ball in the panel on the right to bet on it, then click the start button at the top "
     "left."},
    {"Aqui só contam a velocidade e a sorte. Nas bifurcações, a bola com sorte acerta mais vezes "
     "o caminho da chegada.",
     "Here only speed and luck count. At each fork, a lucky ball is more likely to take the way to "
     "the finish."},
    {"Duas bolas disputam esta fase. A vermelha é lenta, mas sortuda: muitas vezes acha o caminho "
     "certo.",
     "Two balls race in this stage. RED is slow but lucky: it often finds the right way."},
    {"A azul é rápida, mas azarada: erra muito o caminho e precisa compensar na velocidade.",
     "BLUE is fast but unlucky: it often takes a wrong turn and has to make up for it with speed."},
    {"Escolha uma das duas e torça para a sorte estar do seu lado!",
     "Pick one of the two and hope luck is on your side!"},
    {"Atenção: esta é a fase mais fácil, então sair ou recomeçar sem vencer custa muitos pontos no "
     "ranking.",
     "Careful: this is the easiest stage, so leaving or restarting it without a win costs a lot of "
     "rank points."},
}};

// The claim of close numbers rests on this stage's three pairs, speed 3 with luck 6, 4 with 4 and
// 5 with 2. The two balls never share a pair here, so the text speaks of small differences and
// leaves equal balls to the next stage.
constexpr std::array<PopUpPage, 2> kStage2{{
    {"Agora as duas bolas se parecem: a velocidade e a sorte delas são bem próximas.",
     "Now the two balls are much alike: their speed and luck are close."},
    {"Pequenas diferenças decidem esta corrida. Compare os números de cada bola antes de "
     "apostar!",
     "Small differences decide this race. Compare each ball's numbers before you bet!"},
}};

// The first page holds because this stage lets both balls draw the same pair, for example speed 5
// and luck 6 twice. The joystick page is the only one with four texts: after the usual two come
// the Portuguese and English wording for a reader who got there with Enter. Other pages leave
// those two fields at their defaults. The order counts as well, since the joystick page relies on
// the camera square explained before it.
constexpr std::array<PopUpPage, 9> kStage3{{
    {"Nesta fase, as duas bolas podem até ter exatamente a mesma velocidade e a mesma sorte.",
     "In this stage, the two balls may even have exactly the same speed and luck."},
    {"Aí ninguém consegue prever a vencedora: só o labirinto e o acaso decidem.",
     "Then nobody can tell which will win: only the maze and chance decide."},
    {"Não gostou dos atributos que vieram? Aperte Espaço para recomeçar a fase com atributos "
     "novos.",
     "Don't like the attributes you got? Press Space to restart the stage with new ones."},
    {"Mas recomeçar sem vencer pode custar pontos no ranking, então use com moderação.",
     "But restarting without a win can cost rank points, so use it sparingly."},
    {"Este labirinto não cabe inteiro na tela, então uma parte dele fica escondida.",
     "This maze is bigger than the screen, so part of it is out of view."},
    {"Para ver todos os detalhes, você pode mover o quadradinho da câmera pelo labirinto.",
     "To see every detail, you can move the little camera square around the maze."},
    {"Antes da aposta, a câmera segue o quadradinho. Depois, ela segue a sua bola, até você tocar "
     "no joystick.",
     "Before you bet, the camera follows the square. After that, it follows your ball until you "
     "touch the joystick."},
    {"Segure o botão do mouse no joystick, no canto inferior esquerdo da tela, e arraste para "
     "mover o quadradinho.",
     "Hold the mouse button down on the joystick at the lower left of the screen and drag to move "
     "the square.",
     // No key moves the square, so the page reached by Enter says so.
     "Nenhuma tecla move o quadradinho: use o mouse no joystick da tela, no canto inferior "
     "esquerdo.",
     "No key moves the square: drag the on-screen joystick at the lower left with the mouse."},
    {"Para a câmera voltar a seguir uma bola, clique nela no painel à direita. Boa sorte!",
     "To make the camera follow a ball again, click it in the panel on the right. Good luck!"},
}};

// Four balls matches the lists of four speed and luck pairs that stages 4 to 9 draw from. The
// count holds until stage 10, whose own first page announces the next change.
constexpr std::array<PopUpPage, 1> kStage4{{
    {"A amarela e a verde entram na corrida! De agora em diante, quatro bolas disputam a "
     "chegada.",
     "YELLOW and GREEN join the race! From now on, four balls race for the finish."},
}};

// Stage 5 draws from the same pairs as stage 4, so its page has nothing new to say about the balls
// and points to the maze.
constexpr std::array<PopUpPage, 1> kStage5{{
    {"Antes de apostar, observe bem o labirinto inteiro. Cada detalhe pode fazer diferença!",
     "Before you bet, take a good look at the whole maze. Every detail can make a difference!"},
}};

// The question on the second page is an open one by the numbers: this stage's pairs, 3 with 7, 4
// with 6, 5 with 5 and 6 with 4, all add up to 10, so what a ball gains in speed it loses in luck.
// The loop is a feature of the maze, so the text has to follow if the maze is redrawn.
constexpr std::array<PopUpPage, 4> kStage6{{
    {"Este labirinto tem um circuito fechado: quem erra o caminho pode dar voltas e mais voltas "
     "nele.",
     "This maze has a loop: a ball that takes a wrong turn may go round it again and again."},
    {"Então, o que importa mais aqui: correr rápido ou escolher o caminho certo? Observe e "
     "descubra.",
     "So what counts for more here: running fast or choosing the right way? Watch and find out."},
    {"Fases assim podem demorar bastante, com as bolas dando voltas sem parar.",
     "Stages like this can take a long time, as the balls keep circling."},
    {"Dica: assim que a sua bola vencer, aperte Enter para ir à próxima fase sem esperar as "
     "outras.",
     "Tip: as soon as your ball wins, press Enter to go on to the next stage without waiting for "
     "the rest."},
}};

// The balls come from the same four pairs as in stages 4 and 5, which leaves the size of the maze
// as the new idea here.
constexpr std::array<PopUpPage, 3> kStage7{{
    {"Um labirinto grande! Com um caminho tão longo, nem a bola mais rápida tem a vitória "
     "garantida.",
     "A big maze! With so far to go, even the fastest ball is not sure to win."},
    {"Mas tamanho não é documento: um labirinto grande nem sempre é difícil.",
     "Still, size is not everything: a big maze is not always a hard one."},
    {"Volte a esta fase mais para a frente, quando já conhecer melhor as bolas.",
     "Come back to this stage later in the game, once you know the balls better."},
}};

// These two pages name no number, ball or maze detail, so they stay true if the stage's table
// changes.
constexpr std::array<PopUpPage, 2> kStage8{{
    {"Perdeu? Não desista: cada corrida é diferente, mesmo na mesma fase.",
     "Lost a race? Don't give up: every race is different, even in the same stage."},
    {"Repita a fase quantas vezes for preciso. Com paciência, a sorte aparece.",
     "Play a stage again as often as you need to. With patience, luck will come your way."},
}};

// The text states a count, five dead ends, in both languages. Nothing ties it to the maze, so a
// change to the maze means a change to both strings.
constexpr std::array<PopUpPage, 3> kStage9{{
    {"Atenção: este labirinto tem cinco becos sem saída. A bola que entra num deles volta pelo "
     "mesmo caminho.",
     "Watch out: this maze has five dead ends. A ball that runs into one turns back the way it "
     "came."},
    {"Cada entrada num beco custa tempo em dobro: na ida e na volta.",
     "Each trip into a dead end costs time both ways: going in and coming out."},
    {"Aqui, o sentido em que a bola corre pesa mais do que a velocidade ou os caminhos que ela "
     "escolhe.",
     "Here, which way a ball is heading counts for more than its speed or the turns it takes."},
}};

// The third page follows this stage's draws: luck is 8-10 at speed 5 and 4-5 at speed 9. It says
// "tends to" because neighbouring ranges overlap: a speed 6 ball with luck 9 beats a speed 5 ball
// with luck 8 on both counts. The last page relies on this being stage 10 of ten.
constexpr std::array<PopUpPage, 4> kStage10{{
    {"A laranja, a roxa, a preta e a branca entram na corrida! Agora as oito bolas correm "
     "juntas.",
     "ORANGE, PURPLE, BLACK and WHITE join the race! Now all eight balls run together."},
    {"Fases com as oito bolas são as mais difíceis: acertar a vencedora exige olho clínico.",
     "Stages with all eight balls are the hardest: picking the winner takes a sharp eye."},
    {"Aqui, velocidade e sorte se equilibram: quanto mais rápida a bola, menos sorte ela costuma "
     "ter.",
     "Here speed and luck balance out: the faster a ball, the less lucky it tends to be."},
    {"Esta é a última fase da liga Inicial. Vença e uma nova liga estará à sua espera. Boa sorte!",
     "This is the last stage of the Initial league. Win it and a new league awaits. Good luck!"},
}};

// Entries stand in stage order, since the lookup goes by position alone. Page arrays of different
// lengths all fit the one PopUp type, and being constants at namespace scope they live as long as
// the program, so an entry can refer to them at any time.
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

// The result points into the constant table above: the caller doesn't own it, must not delete it
// and may keep it for the whole run. A caller that may pass a number outside the league has to
// test for nullptr.
const PopUp* initialPopUp(int stage) {
  // The check has to come before the index: stage 3 reads entry 2, but stage 0 would give -1,
  // which the cast turns into a huge unsigned number, and operator[] need not check its bounds.
  return isStage(stage) ? &kPopUps[static_cast<std::size_t>(stage - 1)] : nullptr;
}

}  // namespace leagues
