#include "tests/leagues/stage_player.h"

#include <algorithm>

#include "common/colours.h"
#include "race/decide_editor.h"
#include "race/obj_chegada.h"
#include "race/slot_layout.h"

namespace leagues::testing {
namespace {

// Every step costs a point, in an order that leaves the racer all-round
// strong; more steps than any pool holds, since a step with no point left,
// or past an attribute's bound, does nothing.
struct Buy {
  int row;    // the editor's row, speed first
  int steps;  // presses of the arrow that costs a point
};
constexpr int kSpeedRow = 0;
// A slow racer still finishes within a race's time: speed 3, from the
// editor's weakest 1.
constexpr int kSlowSpeedSteps = 2, kAnySteps = 100;
constexpr Buy kSpend[] = {{0, 6}, {1, 7}, {2, 6}, {4, 5}, {5, 3}, {3, 3},
                          {0, 2}, {1, 2}, {2, 3}, {4, 4}, {3, 6}};

double middle(const common::PressBox& b, bool vertical) {
  return vertical ? (b.y1 + b.y2) / 2 : (b.x1 + b.x2) / 2;
}

class Script {
 public:
  void press(double x, double y) {
    events.push_back(app::ScriptEvent::press(frame, x, y));
    events.push_back(app::ScriptEvent::release(frame + 1));
    frame += 3;
  }
  void enter() {
    events.push_back(app::ScriptEvent::keyPress(frame, engine::Key::Enter));
    frame += 2;
  }
  std::vector<app::ScriptEvent> events;
  long frame = 2;
};

void spendThePool(Script& s, int level, bool slow) {
  const auto rows = race::editorRows(level);
  s.press(middle(race::kEditButton, false), middle(race::kEditButton, true));
  int speedLeft = slow ? kSlowSpeedSteps : kAnySteps;
  for (const Buy& b : kSpend) {
    if (b.row >= static_cast<int>(rows.size())) continue;
    const race::EditorRow& row = rows[static_cast<std::size_t>(b.row)];
    const double x = row.pointBuysUp ? (race::kRightArrowX1 + race::kRightArrowX2) / 2
                                     : (race::kLeftArrowX1 + race::kLeftArrowX2) / 2;
    int steps = b.steps;
    if (b.row == kSpeedRow) {
      steps = std::min(steps, speedLeft);
      speedLeft -= steps;
    }
    for (int i = 0; i < steps; ++i) s.press(x, (row.hitTop + row.hitBottom) / 2);
  }
  s.press(middle(race::kConfirmButton, false), middle(race::kConfirmButton, true));
}

}  // namespace

StageScript playStage(const StagePlan& plan) {
  Script s;
  s.frame = plan.firstFrame;
  for (int i = 0; i < plan.pages; ++i) s.enter();
  // The press that closes a pop-up is ignored by the race in its frame.
  s.frame += 2;
  for (const race::RacerSlot& slot : race::slotsFor(plan.racers))
    if (slot.colour == plan.colour) s.press(slot.ballX, slot.ballY);
  if (plan.decide) spendThePool(s, plan.level, plan.slow);
  const long start = s.frame;
  s.press(kStartButton.x, kStartButton.y);
  return {std::move(s.events), start};
}

RaceEnd raceToTheEnd(LeagueWorld& w, long cap) {
  RaceEnd end;
  for (long f = 0; f < cap; ++f) {
    const race::ObjChegada* c = w.rt().first<race::ObjChegada>();
    if (c && c->record.fim == 1) {
      end.ended = true;
      end.frames = w.rt().frameNumber();
      for (int p = 1; p <= race::ObjChegada::kPlaces; ++p) end.deaths += c->record.dead[p];
      end.vencedor = c->rules.vencedor;
      end.won = c->record.vitoria == 1;
      for (int k = 1; k <= c->bet.cont; ++k) {
        const std::string word(common::colour(k).word);
        if (c->record.ordem[c->rules.vencedor] == word) end.winner = k;
        end.places.push_back(
            static_cast<int>(w.get(std::string(common::colour(k).object), "colocacao")));
      }
      return end;
    }
    if (!w.frames(1)) break;
  }
  return end;
}

}  // namespace leagues::testing
