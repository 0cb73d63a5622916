// The Advanced league's one tutorial: stage 7, where intelligence joins the
// other attributes and the balls start learning during the race.
#include <array>

#include "leagues/advanced_table.h"

namespace leagues {
namespace {

// Within a page the Portuguese text comes first, then the English. Adjacent literals are joined
// without a separator, so a piece that breaks between words must end in a space. The array size is
// written out: a fifth page needs the 4 raised to compile.
constexpr std::array<PopUpPage, 4> kStage7{{
    {"Novidade: a inteligência! A partir de agora cada bola também pensa, e o painel mostra a "
     "inteligência dela junto com os outros atributos.",
     "Something new: intelligence! From now on every ball also thinks, and the panel shows its "
     "intelligence next to its other attributes."},
    {"A inteligência diz com que rapidez uma bola se adapta: ela aprende com cada erro nas "
     "bifurcações, quadros, policiais e travessias.",
     "Intelligence sets how quickly a ball adapts to the maze: it learns from every mistake at "
     "forks, paintings, police officers and road crossings."},
    {"Cada tipo de erro tem a sua conta. Quando uma conta chega ao limite, a bola melhora no que "
     "errou. E aqui vem o segredo...",
     "Each kind of mistake has its own count. When a count reaches its limit, the ball improves at "
     "what went wrong. And here is the secret..."},
    {"Quanto mais inteligente a bola, menos erros ela precisa para melhorar. Numa corrida longa, "
     "uma bola esperta pode virar o jogo!",
     "The more intelligent the ball, the fewer mistakes it needs before it improves. In a long "
     "race, a clever ball can turn the tables!"},
}};

// The 7 is the stage's number within the league and must match the one stage7() passes to
// advancedPopUp in the league's table.
constexpr StagePopUp kPopUps[] = {{7, {kStage7}}};

}  // namespace

// The table has static storage, so a pointer into it stays valid for the whole run. A stage
// without a row gives nullptr, which callers must expect.
const PopUp* advancedPopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
