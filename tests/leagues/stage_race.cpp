#include "tests/leagues/stage_race.h"

#include <algorithm>

#include "common/colours.h"
#include "race/decide_editor.h"
#include "race/obj_chegada.h"
#include "race/slot_layout.h"

namespace leagues::testing {
namespace {

// Pop-up pages are turned from frame 2, one every other frame; the bet and
// what follows wait until the room has settled.
constexpr long kFirstPage = 2, kBetFrame = 20;

double centre(double a, double b) {
  return (a + b) / 2;
}

// Arrow presses that spend `pool` points, one step at a time round the rows,
// each row only as far as its bounds allow.
std::vector<app::ScriptEvent> spend(int level, int pool, int speedFirst, long& frame) {
  std::vector<app::ScriptEvent> out;
  const auto rows = race::editorRows(level);
  std::vector<int> room;
  for (const race::EditorRow& r : rows)
    room.push_back(r.pointBuysUp ? r.high - r.weakest : r.weakest - r.low);
  // The speed row comes first; a speed-first plan buys its steps up front.
  int speedSteps = speedFirst > 0 ? std::min(pool, speedFirst - rows[0].weakest) : 0;
  for (std::size_t i = 0; pool > 0; i = speedSteps > 0 ? 0 : (i + 1) % rows.size()) {
    if (speedSteps > 0) --speedSteps;
    if (room[i] == 0) continue;
    const race::EditorRow& r = rows[i];
    const double x = r.pointBuysUp ? centre(race::kRightArrowX1, race::kRightArrowX2)
                                   : centre(race::kLeftArrowX1, race::kLeftArrowX2);
    out.push_back(app::ScriptEvent::press(frame, x, centre(r.hitTop, r.hitBottom)));
    out.push_back(app::ScriptEvent::release(frame + 1));
    frame += 2;
    --room[i];
    --pool;
  }
  return out;
}

void click(std::vector<app::ScriptEvent>& s, long& frame, double x, double y) {
  s.push_back(app::ScriptEvent::press(frame, x, y));
  s.push_back(app::ScriptEvent::release(frame + 1));
  frame += 2;
}

}  // namespace

std::vector<app::ScriptEvent> playerScript(const PlayerPlan& plan) {
  std::vector<app::ScriptEvent> s;
  for (int p = 0; p < plan.popUpPages; ++p)
    s.push_back(app::ScriptEvent::keyPress(kFirstPage + 2 * p, engine::Key::Enter));
  long frame = std::max(kBetFrame, kFirstPage + 2L * plan.popUpPages + 2);
  for (const race::RacerSlot& slot : race::slotsFor(plan.racers))
    if (slot.colour == plan.colour) click(s, frame, slot.ballX, slot.ballY);
  if (plan.rules.decide == 1) {
    click(s, frame, centre(race::kEditButton.x1, race::kEditButton.x2),
          centre(race::kEditButton.y1, race::kEditButton.y2));
    for (app::ScriptEvent& e :
         spend(plan.rules.complex, plan.rules.decidePoints, plan.speedFirst, frame))
      s.push_back(e);
    click(s, frame, centre(race::kConfirmButton.x1, race::kConfirmButton.x2),
          centre(race::kConfirmButton.y1, race::kConfirmButton.y2));
  }
  click(s, frame, kStartButton.x, kStartButton.y);
  return s;
}

long startFrame(const PlayerPlan& plan) {
  return playerScript(plan).back().frame;
}

RaceEnd raceToTheEnd(LeagueWorld& w, long capFrames) {
  RaceEnd e;
  for (long f = 0; f < capFrames; ++f) {
    if (!w.frames(1)) break;
    const race::ObjChegada* c = w.rt().first<race::ObjChegada>();
    if (!c || c->fim != 1) continue;
    e.ended = true;
    e.frame = w.rt().frameNumber();
    for (const common::Colour& k : common::kColours)
      if (k.word == c->ordem[c->vencedor]) e.winner = k.index;
    e.won = c->vitoria == 1;
    break;
  }
  return e;
}

}  // namespace leagues::testing
