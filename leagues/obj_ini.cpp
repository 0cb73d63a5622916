#include "leagues/obj_ini.h"

#include "engine/runtime.h"
#include "leagues/initial_table.h"

namespace leagues {

int ObjIni::leagueNumber() const {
  return kInitialLeague;
}

void ObjIni::drawRacers(int stage, Dice& dice) {
  const InitialDraw draw = drawInitialStage(stage, dice);
  int colourIndex = 1;
  for (const SpeedLuck& pair : draw.racers) {
    engine::KindFields r = racer(colourIndex++);
    r.set("manSpeed", pair.speed);
    r.set("manLucky", pair.luck);
  }
  // Stage 2 races only different pairs: equal picks build the room again,
  // and the rebuilt league object draws afresh from the generator's next seed.
  if (draw.redraw) rt().restartRoom();
}

StageRules ObjIni::rules(int stage) const {
  return initialRules(stage);
}

const PopUp* ObjIni::popUp(int stage) const {
  return initialPopUp(stage);
}

std::string_view ObjIni::mazePicture(int stage) const {
  return initialMazePicture(stage);
}

}  // namespace leagues
