/*
 * Takes the player out of a stage room: a table gives an exit's sound, score rule, stored keys and
 * destination, and takeExit carries that row out. The order is fixed: the rule works out the new
 * progress, the ini file is merged and written, the settings follow, and the room changes last.
 * mayGoOn, prepareNextStage and stagePlayed serve the way to the next stage after a won bet.
 */
#include "race/exits.h"

#include <array>

#include "common/stage_rooms.h"
#include "engine/ini_store.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "race/obj_chegada.h"
#include "race/progress.h"
#include "race/sounds.h"
#include "race/upper_fields.h"

namespace race {
namespace {

using enum ExitRule;
using enum ExitWrites;
using enum ExitThen;

// Indexed by the value of Exit, so the rows must keep the order of that enumeration.
constexpr std::array<ExitSpec, 7> kExits{{
    /* Backspace */ {kSndClick, 0, Settlement, CountersMsgsProgress, true, SelectionScreen},
    /* Back      */ {kSndClick, 1, Settlement, CountersProgress, false, SelectionScreen},
    /* Restart   */ {kSndRestart, 1, RestartPenalty, CountersRank, false, RestartRoom},
    /* Next      */ {kSndClick, 1, FrontierAdvance, Continuation, false, SelectionScreen},
    /* Space     */ {kSndRestart, 1, Settlement, CountersProgress, false, RestartRoom},
    /* Enter     */ {kSndClick, 1, FrontierAdvance, Continuation, false, SelectionScreen},
    /* GameClose */ {"", 0, Settlement, CountersProgress, true, Nothing},
}};

// choice and stagePlayed matter to Continuation alone, which returns its own list instead of the
// counters.
IniWrites writesFor(ExitWrites w, const Progress& p, int choice, int stagePlayed) {
  IniWrites counters{{"contador", 1}, {"quant", 1}, {"numb", 1}};
  switch (w) {
    case CountersMsgsProgress:
      counters.emplace_back("msgs", 0);
      [[fallthrough]];
    case CountersProgress:
      counters.emplace_back("rank", p.rank);
      counters.emplace_back("currentFase", p.currentFase);
      return counters;
    case CountersRank:
      counters.emplace_back("rank", p.rank);
      return counters;
    case Continuation:
      return continuationWrites(choice, stagePlayed, p.currentFase);
  }
  return counters;
}

}  // namespace

const ExitSpec& exitSpec(Exit exit) {
  return kExits[static_cast<int>(exit)];
}

// exited_ is set before anything else and not cleared here, so a gameClose after another exit
// settles nothing a second time.
void ObjChegada::takeExit(Exit exit) {
  if (exited_) return;
  exited_ = true;
  const ExitSpec& spec = exitSpec(exit);
  if (!spec.sound.empty() && settings.som == 1) rt().audio().play(spec.sound, spec.priority, false);

  const Progress before{settings.currentFase, settings.rank};
  Progress p = before;
  switch (spec.rule) {
    case Settlement:
      p = exitSettlement(p, settings.choice, settings.fase, {record.vitoria == 1, record.fim == 1});
      break;
    case RestartPenalty:
      p = restartPenalty(p, settings.choice, settings.fase);
      break;
    case FrontierAdvance:
      p = frontierAdvance(p, settings.choice, settings.fase);
      break;
  }
  {
    engine::IniStore::Session ini = rt().ini().open();
    // The file is read again, so the merge gets what is stored now, what this room loaded and what
    // the rule made of it. A missing key falls back to the loaded value.
    p = mergedProgress(
        {ini.readInt("currentFase", before.currentFase), ini.readInt("rank", before.rank)}, before,
        p);
    for (const auto& [key, value] : writesFor(spec.writes, p, settings.choice, stagePlayed()))
      ini.write(key, value);
  }
  settings.currentFase = p.currentFase;
  settings.rank = p.rank;

  if (spec.stopTurbo) rt().audio().stop(kSndTurbo);
  switch (spec.then) {
    case SelectionScreen:
      rt().gotoRoom(kRoomSelectFases);
      break;
    case RestartRoom:
      rt().restartRoom();
      break;
    case Nothing:
      break;
  }
}

// The stage number that the room's league object holds; the controller's own
// copy stands in for a room without one.
// A won bet lets Enter go on to the next stage: from then on its maze picture
// loads, so that it shows from the stage's first frame.
bool ObjChegada::mayGoOn() const {
  // Where rules.vencedor is 1, a win suffices before the race has ended; otherwise the race must
  // be over too.
  return record.vitoria == 1 && (record.fim == 1 || rules.vencedor == 1);
}

void ObjChegada::prepareNextStage() {
  if (!mayGoOn()) return;
  // drawGui calls this in every frame; when no stage follows, nothing is loaded.
  if (const auto next = stageAfterWin(settings.choice, stagePlayed()))
    rt().draw().prepare(rt().roomPictureOf(common::stageRoom(*next)));
}

int ObjChegada::stagePlayed() const {
  const League* l = league(settings.choice);
  if (l && engine::KindFields(rt(), l->object).present())
    return static_cast<int>(engine::KindFields(rt(), l->object).get(kLeagueStage));
  return settings.fase;
}

}  // namespace race
