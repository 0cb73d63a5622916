// The Intermediate league's tutorial pages: focus and the paintings, the
// attribute boxes, attraction and the police officer.
#include <array>

#include "leagues/intermediate_table.h"

namespace leagues {
namespace {

// The figures in the text, five seconds and one stop in five at focus 10, are plain words that
// nothing links to the race code, so both languages need an edit when a rule changes.
constexpr std::array<PopUpPage, 4> kStage1{{
    {"Nova liga, novo atributo: o foco. Repare nos quadros pendurados pelos corredores deste "
     "labirinto.",
     "A new league, a new attribute: focus. Look at the paintings hung along the corridors of this "
     "maze."},
    {"Ao passar por um quadro, a bola pode parar para admirá-lo e perder cinco segundos.",
     "When a ball passes a painting, it may stop to admire it and lose five seconds."},
    {"Quanto maior o foco, mais raramente ela para. Com foco 10, para só uma vez em cada cinco.",
     "The higher its focus, the more rarely it stops. With focus 10, it stops only once in five."},
    {"Compare a velocidade, a sorte e o foco das quatro bolas antes de apostar. Boa sorte!",
     "Compare the speed, luck and focus of all four balls before you bet. Good luck!"},
}};

// Speed 3, luck 6 and focus 6 repeat the values that stage 5's boxes set in the league table; the
// two places must change together.
constexpr std::array<PopUpPage, 3> kStage5{{
    {"Está vendo as caixas verdes com ponto de interrogação no caminho? São caixas de atributos.",
     "See the green boxes with a question mark along the way? They are attribute boxes."},
    {"A bola que passa por uma caixa fica com os valores da caixa: aqui, velocidade 3, sorte 6 "
     "e foco 6.",
     "A ball that runs through a box takes on its values. Here every box gives speed 3, luck 6 "
     "and focus 6."},
    {"Clique numa caixa antes da largada, e só antes, para ver o que ela faz.",
     "Click a box before the start, and only then, to see what it does."},
}};

// Both percentages fit seven points of chance for each point of attraction: 10 times 7 is 70, 1
// times 7 is 7. This is the first stage of the league that draws attraction, so the pages belong
// here.
constexpr std::array<PopUpPage, 5> kStage7{{
    {"Entra em jogo a atração, e com ela o policial que vigia os corredores.",
     "Attraction comes into play, and with it the police officer who watches the corridors."},
    {"Quando uma bola chega ao policial, ele pode segurá-la por cinco segundos.",
     "When a ball reaches the police officer, he may hold it for five seconds."},
    {"Quanto maior a atração, maior a chance de ele segurá-la: 70% com atração 10, só 7% com 1. "
     "Aqui, menos é melhor!",
     "The higher the attraction, the likelier he is to hold it: 70% at attraction 10, only 7% at "
     "1. Here less is better!"},
    {"O policial segura uma bola de cada vez: enquanto ele segura uma, as outras passam livres.",
     "The officer holds one ball at a time: while he holds one, the others pass freely."},
    {"Mas as bolas que chegam juntas são todas testadas, e ele pode segurar mais de uma.",
     "But balls that reach him at the same moment are all tested, and he may hold more than one."},
}};

// Only three stages have pages, so an entry carries its stage number and position means nothing,
// unlike a table with one entry per stage.
constexpr StagePopUp kPopUps[] = {{1, {kStage1}}, {5, {kStage5}}, {7, {kStage7}}};

}  // namespace

// The table asks for stages 1, 5 and 7, the ones listed above.
const PopUp* intermediatePopUp(int stage) {
  // The search goes by stage number, not by index.
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
