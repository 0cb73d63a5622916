#include "leagues/table_league.h"

#include "common/colours.h"
#include "engine/runtime.h"
#include "racers/stage_kinds.h"

namespace leagues {

// The stage draws for the racers the room holds: the maze's first 2, 4 or 8
// colours.
int TableLeague::racersInRoom() const {
  int n = 0;
  while (n < common::kColourCount && racer(n + 1).present()) ++n;
  return n;
}

void TableLeague::drawRacers(int stage, Dice& dice) {
  const StageTable* s = table().stage(stage);
  if (!s) return;
  const std::vector<RacerDraw> draws = drawStage(s->draws, racersInRoom(), dice);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const engine::KindFields r = racer(static_cast<int>(i) + 1);
    for (const Attribute a : common::kAttributes)
      if (draws[i].isSet(a)) r.set(common::fieldOf(a), draws[i].get(a));
  }
  // The rest of the create still runs; the rebuilt room's league object draws
  // afresh from the generator's next seed.
  if (s->draws.distinct && drawnAlike(draws)) rt().restartRoom();
}

// The respawn point is the maze's (the room compiler writes it on the
// crossings); the league writes the elbow rows, then the teleport heading.
void TableLeague::writeDevices(int stage) {
  const StageTable* s = table().stage(stage);
  if (!s) return;
  writeElbowRows(s->elbows);
  if (s->teleportHeading != 0) {
    engine::write(rt(), racers::kTeleportHeading, s->teleportHeading);
  }
}

// The whole table goes to every elbow; each reads the row of its own number.
void TableLeague::writeElbowRows(const std::vector<ElbowRow>& rows) const {
  const engine::KindFields elbow(rt(), racers::kCannon);
  int k = 1;
  for (const ElbowRow& row : rows) {
    elbow.setAt("caso", k, row.caso);
    elbow.setAt(row.turn == Turn::Up ? "mais" : "menos", k, 1);
    ++k;
  }
}

StageRules TableLeague::rules(int stage) const {
  const StageTable* s = table().stage(stage);
  return s ? s->rules : StageRules{};
}

const PopUp* TableLeague::popUp(int stage) const {
  const StageTable* s = table().stage(stage);
  return s ? s->popUp : nullptr;
}

}  // namespace leagues
