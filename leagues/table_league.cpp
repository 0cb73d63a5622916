#include "leagues/table_league.h"

#include "engine/runtime.h"
#include "racers/stage_kinds.h"

namespace leagues {
void TableLeague::drawRacers(int stage, Dice& dice) {
  const StageTable* s = table().stage(stage);
  if (!s) return;
  const std::vector<RacerDraw> draws = drawStage(s->draws, dice);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const engine::KindFields r = racer(static_cast<int>(i) + 1);
    for (const Attribute a : common::kAttributes)
      if (draws[i].isSet(a)) r.set(common::fieldOf(a), draws[i].get(a));
  }
  // The rest of the create still runs; the rebuilt room's league object draws
  // afresh from the generator's next seed.
  if (s->draws.distinct && drawnAlike(draws)) rt().restartRoom();
}

// In the order the devices are written: respawn point, elbow rows, teleport
// heading.
void TableLeague::writeDevices(int stage) {
  const StageTable* s = table().stage(stage);
  if (!s) return;
  if (s->respawn) writeRespawnPoint(*s->respawn);
  writeElbowRows(s->elbows);
  if (s->teleportHeading != 0) {
    engine::write(rt(), racers::kTeleportHeading, s->teleportHeading);
  }
}

void TableLeague::writeRespawnPoint(const RespawnPoint& p) const {
  engine::write(rt(), racers::kRespawnX, p.x);
  engine::write(rt(), racers::kRespawnY, p.y);
  engine::write(rt(), racers::kRespawnHeading, p.heading);
  engine::write(rt(), racers::kRespawnMarkerX, p.markerX);
  engine::write(rt(), racers::kRespawnMarkerY, p.markerY);
}

// The whole table goes to every elbow; each reads the row of its own number.
void TableLeague::writeElbowRows(const std::vector<ElbowRow>& rows) const {
  const engine::KindFields elbow(rt(), racers::kCannon);
  int k = 1;
  for (const ElbowRow& row : rows) {
    elbow.setAt("mode", k, row.mode);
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

std::string_view TableLeague::mazePicture(int stage) const {
  const StageTable* s = table().stage(stage);
  return s ? s->picture : std::string_view{};
}

}  // namespace leagues
