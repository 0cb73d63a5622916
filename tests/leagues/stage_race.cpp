#include "tests/leagues/stage_race.h"

#include "common/colours.h"
#include "race/obj_chegada.h"
#include "race/slot_layout.h"

namespace leagues::testing {

// The pop-up's pages turn every other frame from frame 2; the bet and the
// start follow once it has closed.
long StagePlay::startFrame() const {
  return 2L * pages + 6;
}

std::vector<app::ScriptEvent> StagePlay::script() const {
  std::vector<app::ScriptEvent> s;
  for (int p = 1; p <= pages; ++p)
    s.push_back(app::ScriptEvent::keyPress(2L * p, engine::Key::Enter));
  const long bet = startFrame() - 2;
  for (const race::RacerSlot& slot : race::slotsFor(racers)) {
    if (slot.colour != colour) continue;
    s.push_back(app::ScriptEvent::press(bet, slot.ballX, slot.ballY));
    s.push_back(app::ScriptEvent::release(bet + 1));
  }
  s.push_back(app::ScriptEvent::press(startFrame(), kStartButton.x, kStartButton.y));
  s.push_back(app::ScriptEvent::release(startFrame() + 1));
  if (keyFrame) s.push_back(app::ScriptEvent::keyPress(*keyFrame, key));
  return s;
}

int colourOfWord(const std::string& word) {
  for (const common::Colour& c : common::kColours)
    if (c.word == word) return c.index;
  return 0;
}

RaceEnd raceToTheEnd(LeagueWorld& w, long capFrames) {
  RaceEnd end;
  for (long f = 0; f < capFrames; ++f) {
    w.frames(1);
    const race::ObjChegada* c = w.rt().first<race::ObjChegada>();
    if (!c || c->fim == 0) continue;
    end.frame = w.rt().frameNumber();
    end.vitoria = c->vitoria;
    end.winner = colourOfWord(c->ordem[c->vencedor]);
    end.manChoice = c->manChoice;
    for (int k = 1; k <= c->cont; ++k)
      end.places.push_back(
          static_cast<int>(w.get(std::string(common::colour(k).object), "colocacao")));
    return end;
  }
  return end;
}

}  // namespace leagues::testing
