// The Semiprofessional league's tutorial pages: short, one idea a page.
#include <array>

#include "leagues/semiprofessional_table.h"

namespace leagues {
namespace {

// Takes one line per idea; the single entry makes this a one-page pop-up.
constexpr std::array<PopUpPage, 1> kStage1{{
    // The bridges lie below the first view.
    {"Pontes mais abaixo! Nelas, uma bola passa sobre outra ou sob ela.",
     "Bridges further down! On them, one ball passes over or under another."},
}};

// The 20 in the second page repeats pool(20) in stage4() of the league's table; change both
// together.
constexpr std::array<PopUpPage, 2> kStage4{{
    {"Aqui você monta a sua bola: aposte nela e clique no ± do painel.",
     "Here you build your ball: bet on it, then click ± in the panel."},
    {"Gaste os 20 pontos com as setas, clique em OK e no botão de largada.",
     "Spend all 20 points with the arrows, click OK, then the start button."},
}};

// The second page depends on two rules of stage7(): the last arrival wins and the pool holds 35
// points. The text is fixed, so it does not follow a change there.
constexpr std::array<PopUpPage, 2> kStage7{{
    {"Parece familiar? Este é o labirinto da fase 9 da liga Média.",
     "Look familiar? This is the maze of stage 9 of the Average league."},
    {"E de novo vence a última a chegar. Gaste bem os seus 35 pontos!",
     "And again the last ball in wins. Spend your 35 points wisely!"},
}};

// Stages 2 and 3 also ask for a pop-up but have no row here, so they get nullptr.
constexpr StagePopUp kPopUps[] = {{1, {kStage1}}, {4, {kStage4}}, {7, {kStage7}}};

}  // namespace

const PopUp* semiprofessionalPopUp(int stage) {
  return popUpOf(kPopUps, stage);
}

}  // namespace leagues
