#include "race_harness.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include "common/colours.h"
#include "engine/fields.h"
#include "engine/named_fields.h"
#include "engine/runtime.h"
#include "race/progress.h"
#include "race/upper_fields.h"
#include "racers/markers.h"
#include "racers/obj_bola.h"
#include "racers/stage_kinds.h"
#include "tests/support/fresh_folder.h"

namespace race::testing {
namespace {

// A league object as far as the race controller meets it: it writes the
// race rules and the racers' speeds at its create, and holds a pop-up that
// the next press closes.
class FixtureLeague : public engine::Instance {
 public:
  explicit FixtureLeague(LeagueSetup s) : setup_(s) {}
  int post = 0;
  int fase = 1;

  // The finish object must exist by now, as it is used without a check; stageRoom lists it ahead
  // of the league.
  void create() override {
    fase = setup_.fase;
    post = setup_.post;
    ObjChegada* c = rt().first<ObjChegada>();
    c->settings.choice = setup_.choice;
    c->rules.complex = setup_.complex;
    c->rules.dir = setup_.dir;
    c->rules.vencedor = setup_.vencedor;
    c->rules.decide = setup_.decide;
    c->editor.decidePoints = setup_.decidePoints;
    for (const common::Colour& col : common::kColours)
      engine::KindFields(rt(), col.object).set("manSpeed", setup_.speed[col.index]);
  }
  void globalLeftPress() override {
    if (post == 1) post = 0;
  }
  // Makes both values reachable by name, which is how a test can open the pop-up again with
  // writeNumber.
  void fields(engine::Fields& f) override {
    f(kLeaguePopUpOpen, post);
    f(kLeagueStage, fase);
  }

 private:
  LeagueSetup setup_;
};

// A death square that takes out one racer as the devices do, but leaves the
// end of the race to the race controller.
class FixtureDeath : public engine::Instance {
 public:
  explicit FixtureDeath(int victim) : victim_(victim) {}

  void touch(engine::Instance& other) {
    auto& racer = static_cast<racers::ObjBola&>(other);
    const int i = racer.colourIndex();
    if (i != victim_ && victim_ != -1) return;
    ObjChegada& c = *rt().first<ObjChegada>();
    // Deaths never lower this below 1, however many racers die.
    if (c.rules.vencedor > 1) --c.rules.vencedor;
    // Deaths fill the places from the back: the first gets 8, the next 7, while arrivals count up
    // from 1. The counter belongs to this one square.
    const int place = 8 - deaths_++;
    racer.colocacao = place;
    // Above the room's top edge and far from the lane, so the racer no longer overlaps the square
    // and its death is not counted again.
    racer.setPosition(20, -20);
    racer.halt();
    ++c.record.fuxico;
    const common::Colour& col = common::colour(i);
    c.record.ordem[place] = std::string(col.word);
    c.record.img[place] = col.icon;
    c.record.time[place] = c.bet.currentTime;
    c.record.dead[place] = 1;
    c.record.deathFlag(i) = 1;
    if (c.bet.manChoice == i) c.record.statESC = 1;
  }

 private:
  int victim_;
  int deaths_ = 0;
};

// An attribute box as the start meets it: its panel flag.
class FixtureBox : public engine::Instance {
 public:
  int clicked = 1;
  void create() override { rt().first<ObjChegada>()->bet.mix = 1; }
  void fields(engine::Fields& f) override { f(kBoxClicked.name, clicked); }
};

void ensureKind(engine::KindRegistry& kinds, const std::string& name) {
  if (!kinds.find(name)) kinds.add<engine::Instance>(name);
}

void registerFixtures(engine::KindRegistry& kinds, const Stage& stage) {
  // league() gives null outside the eight leagues and the result is used at once, so choice must
  // be 1 to 8.
  const League* l = league(stage.league.choice);
  ensureKind(kinds, std::string(l->object));
  engine::KindOptions lo;
  lo.parent = std::string(l->object);
  const LeagueSetup setup = stage.league;
  kinds.add<engine::Instance>("fix_League", lo,
                              [setup] { return std::make_unique<FixtureLeague>(setup); });

  engine::KindOptions doom;
  doom.sprite = "spr_Chegada";
  const int victim = stage.deathOf;
  kinds.add<engine::Instance>("fix_Death", doom,
                              [victim] { return std::make_unique<FixtureDeath>(victim); });
  // The cast to ObjBola in touch relies on this registration for obj_Bola.
  kinds.onCollision<FixtureDeath>("fix_Death", "obj_Bola", &FixtureDeath::touch);

  // Kinds other subsystems may not have brought yet, as bare markers.
  for (const char* marker : {racers::ObjMina::kKind, racers::ObjSprint::kKind,
                             racers::ObjPos2::kKind, racers::kA.name, racers::kB.name})
    ensureKind(kinds, marker);
  ensureKind(kinds, racers::kMix.name);
  engine::KindOptions bo;
  bo.parent = racers::kMix.name;
  kinds.add<FixtureBox>("fix_Box", bo);
}

}  // namespace

// A room supplied by the test is returned as it is, and the other layout options then place
// nothing. On the straight track all racers start at the same point, (100, 300), so none has a
// head start on the way to the line at 600.
engine::RoomData stageRoom(const Stage& stage) {
  if (stage.room) return *stage.room;
  engine::RoomData room;
  room.name = "room_RaceTest";
  room.width = stage.roomWidth;
  room.height = stage.roomHeight;
  for (int i = 1; i <= stage.racers; ++i)
    room.instances.push_back({std::string(common::colour(i).object), kStartX, kLaneY, {}});
  room.instances.push_back({racers::kChegada.name, kFinishX, kLaneY, {}});
  if (stage.deathOf != 0) room.instances.push_back({"fix_Death", stage.deathX, kLaneY, {}});
  if (stage.withBox) room.instances.push_back({"fix_Box", 300, 700, {}});
  if (stage.withMarkers) {
    for (const char* marker : {racers::ObjMina::kKind, racers::ObjSprint::kKind,
                               racers::ObjPos2::kKind, racers::ObjPos2::kKind})
      room.instances.push_back({marker, 800, 800, {{"visible", "0"}}});
  }
  room.instances.push_back({racers::kGOD.name, 640, 360, {}});
  room.instances.push_back({racers::kJoy.name, 0, 0, {}});
  if (stage.withLeague) room.instances.push_back({"fix_League", 0, 0, {}});
  return room;
}

// The settings file is written here so that it is in place before start() opens the folder; an
// empty map writes no file.
RaceGame::RaceGame(Stage stage, std::map<std::string, double> ini)
    : stage_(stage), dir_(testsupport::freshFolder("race")) {
  if (!ini.empty()) {
    std::ofstream out(dir_ / "info.ini");
    out << "[var]\n";
    for (const auto& [k, v] : ini) out << k << " = " << v << "\n";
  }
}

// The game is destroyed first, so nothing it does while closing meets a deleted folder. The error
// code overload keeps a failed removal from throwing out of the destructor.
RaceGame::~RaceGame() {
  game_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

RaceGame& RaceGame::click(long frame, double x, double y) {
  script_.push_back(app::ScriptEvent::press(frame, x, y));
  script_.push_back(app::ScriptEvent::release(frame + 1));
  return *this;
}
RaceGame& RaceGame::hold(long frame, double x, double y) {
  script_.push_back(app::ScriptEvent::press(frame, x, y));
  return *this;
}
RaceGame& RaceGame::move(long frame, double x, double y) {
  script_.push_back(app::ScriptEvent::move(frame, x, y));
  return *this;
}
RaceGame& RaceGame::release(long frame) {
  script_.push_back(app::ScriptEvent::release(frame));
  return *this;
}
RaceGame& RaceGame::key(long frame, engine::Key k) {
  script_.push_back(app::ScriptEvent::keyPress(frame, k));
  return *this;
}
RaceGame& RaceGame::closeAt(long frame) {
  script_.push_back(app::ScriptEvent::close(frame));
  return *this;
}

// Kinds are registered before the room that names them is added, and both before the game starts.
// The script is copied into the options, so input queued later has no effect. The sort must be
// stable: with clicks on frames 2 and 3, the release of the first and the press of the second
// share frame 3 and have to stay in that order.
RaceGame& RaceGame::start() {
  app::GameOptions o;
  o.headless = true;
  o.room = stageRoom(stage_).name;
  // A fixed seed makes runs with the same input alike, so a test can learn the end frame in one
  // run and press relative to it in another.
  o.seed = 7;
  o.dataDir = dir_;
  // Events run in frame order, whatever order the test gave them in.
  std::stable_sort(script_.begin(), script_.end(),
                   [](const auto& a, const auto& b) { return a.frame < b.frame; });
  o.script = script_;
  game_ = std::make_unique<app::Game>(o);
  registerFixtures(game_->kinds(), stage_);
  game_->addRoom(stageRoom(stage_));
  // A stage room is entered from the selection screen, which leaves its text
  // centred vertically.
  game_->runtime().draw().setVAlign(engine::VAlign::Middle);
  game_->start();
  return *this;
}

// Does nothing when the frame has already been reached, and stops early once the game reports that
// it is over.
RaceGame& RaceGame::runTo(long frame) {
  while (rt().frameNumber() < frame && game_->frame()) {
  }
  return *this;
}

// The returned frame does not tell why the run stopped: the race may be over, the limit reached or
// the game ended, so check record.fim where it matters. The test comes before each step, so the
// run halts on the very frame that set fim.
long RaceGame::runToRaceEnd(long limit) {
  while (rt().frameNumber() < limit && !rt().ended()) {
    ObjChegada* c = rt().first<ObjChegada>();
    if (c && c->record.fim == 1) break;
    if (!game_->frame()) break;
  }
  return rt().frameNumber();
}

ObjChegada& RaceGame::chegada() {
  return *rt().first<ObjChegada>();
}
engine::Runtime& RaceGame::rt() {
  return game_->runtime();
}

double RaceGame::ini(const std::string& key, double fallback) const {
  return game_->runtime().ini().read(key, fallback);
}

const std::vector<engine::DrawCall>& RaceGame::draws() const {
  return game_->lastDraws();
}

// The log spans the whole run, so earlier frames can be asked for too; entries without play are
// left out.
std::vector<engine::SoundEvent> RaceGame::soundsAt(long frame) const {
  std::vector<engine::SoundEvent> out;
  for (const engine::SoundEvent& e : game_->runtime().audio().log())
    if (e.frame == frame && e.play) out.push_back(e);
  return out;
}

std::vector<engine::DrawCall> RaceGame::guiSprites(const std::string& sprite) const {
  std::vector<engine::DrawCall> out;
  for (const engine::DrawCall& d : draws())
    if (d.layer == engine::Layer::Gui && d.type == engine::DrawCall::Type::Sprite &&
        d.sprite == sprite)
      out.push_back(d);
  return out;
}

std::vector<engine::DrawCall> RaceGame::guiTexts() const {
  std::vector<engine::DrawCall> out;
  for (const engine::DrawCall& d : draws())
    if (d.layer == engine::Layer::Gui && d.type == engine::DrawCall::Type::Text) out.push_back(d);
  return out;
}

// Searches all changes since the start, so a room that was entered and left again still counts.
bool RaceGame::roomChangedTo(const std::string& room) const {
  for (const auto& c : game_->runtime().roomChanges())
    if (c.room == room) return true;
  return false;
}

// The room is entered once at the start; any later entry is a restart.
bool RaceGame::restarted() const {
  int entries = 0;
  for (const auto& c : game_->runtime().roomChanges()) entries += c.room == stageRoom(stage_).name;
  return entries > 1;
}

}  // namespace race::testing
