/*
 * Builds a headless game around one stage room and gives the league tests the means to drive and
 * inspect it. The constructor writes the entry values to an "info.ini" in a fresh folder and
 * starts the game on the chosen room; a test then advances it with frames() and reads instance
 * fields, the file or the last frame's draws from the live runtime. Input has to be prepared
 * beforehand, because the script is handed over with the options when the game is created.
 */
#include "tests/leagues/league_world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "common/leagues.h"
#include "engine/named_fields.h"
#include "frontend/leagues.h"
#include "leagues/initial_table.h"
#include "leagues/league_tables.h"
#include "tests/leagues/stage_facts.h"
#include "tests/support/field_of.h"
#include "tests/support/fresh_folder.h"

namespace leagues::testing {
std::string stageRoom(int stage) {
  char name[32];
  std::snprintf(name, sizeof name, "room_Ini_%02d", stage);
  return name;
}

std::vector<engine::Instance*> all(engine::Runtime& rt, std::string_view kind) {
  std::vector<engine::Instance*> out;
  for (engine::Instance* i : rt.instances())
    if (i->is(kind)) out.push_back(i);
  return out;
}

double field(engine::Instance* i, std::string_view name, int index) {
  return testsupport::fieldOf(*i, name, index);
}

// The count comes from the Initial league's maze, whatever league a world is running; a number
// isStage rejects gives 0 without a maze lookup.
int racersOf(int stage) {
  return isStage(stage) ? stageMaze(kInitialLeague, stage).racers : 0;
}

LeagueWorld::LeagueWorld(int stage, std::map<std::string, double> ini,
                         std::vector<app::ScriptEvent> script, std::uint64_t seed)
    : LeagueWorld(StageOf{kInitialLeague, stage}, std::move(ini), std::move(script), seed) {}

LeagueWorld::LeagueWorld(StageOf s, std::map<std::string, double> ini,
                         std::vector<app::ScriptEvent> script, std::uint64_t seed)
    : dir_(testsupport::freshFolder("leagues")) {
  // try_emplace keeps a value the test passed itself: with "choice" 3 in ini and league 8 in s,
  // the file says 3 while the room is still league 8's.
  ini.try_emplace("choice", s.league);
  ini.try_emplace("fase", s.stage);
  {
    // The inner scope closes the stream, so the text is written out before the game is created on
    // this folder.
    std::ofstream out(dir_ / "info.ini");
    out << "[var]\n";
    for (const auto& [key, value] : ini) out << key << "=" << value << "\n";
  }
  app::GameOptions options;
  options.headless = true;
  // A stage room plays its own stage, so a stage number outside the league
  // is played in a copy of the league's first room under another name.
  const std::string room = frontend::stageRoom(s.league, isStage(s.stage) ? s.stage : 1);
  options.room = isStage(s.stage) ? room : room + "_Copy";
  options.seed = seed;
  options.dataDir = dir_;
  options.script = std::move(script);
  game_ = std::make_unique<app::Game>(options);
  if (!isStage(s.stage)) {
    // Stage 11 takes this path: the first room's data is renamed to the name in options.room and
    // added before start(), which needs it.
    engine::RoomData copy = game_->rooms().load(room);
    copy.name = *options.room;
    game_->addRoom(std::move(copy));
  }
  game_->start();
}

LeagueWorld::~LeagueWorld() {
  // The game goes before its folder, so no file it holds open hinders the removal. The error_code
  // overload keeps a filesystem error from being thrown out of the destructor.
  game_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

bool LeagueWorld::frames(int n) {
  // Stops at the first frame that reports the end, so fewer than n may have run; n of 0 runs none
  // and gives true.
  for (int i = 0; i < n; ++i)
    if (!game_->frame()) return false;
  return true;
}

void LeagueWorld::comeFromTheSelectionScreen() {
  game_->runtime().draw().setVAlign(engine::VAlign::Middle);
}

LeagueObject& LeagueWorld::league() const {
  // Searches by C++ type, so it finds any league's object, where ini() asks for the kind name of
  // the first league.
  for (engine::Instance* i : game_->runtime().instances()) {
    if (auto* league = dynamic_cast<LeagueObject*>(i)) return *league;
  }
  throw std::runtime_error("no league object in the room");
}

LeagueObject& LeagueWorld::ini() const {
  const std::string_view kind = common::kLeagues[0].object;
  auto* league = dynamic_cast<LeagueObject*>(game_->runtime().first(kind));
  if (!league) throw std::runtime_error("no " + std::string(kind) + " in the room");
  return *league;
}

double LeagueWorld::get(const std::string& kind, const std::string& field) const {
  const engine::KindFields fields(game_->runtime(), kind);
  // Reading through a kind with no instance gives 0, which would let a test of
  // a misspelt or absent kind pass.
  if (!fields.present()) ADD_FAILURE() << "no " << kind << " in the room, so no " << field;
  return fields.get(field);
}

double LeagueWorld::file(const std::string& key) const {
  return game_->runtime().ini().read(key, -1);
}

std::vector<engine::DrawCall> LeagueWorld::spriteDraws(const std::string& sprite,
                                                       engine::Layer layer) const {
  std::vector<engine::DrawCall> out;
  for (const engine::DrawCall& c : game_->lastDraws())
    if (c.type == engine::DrawCall::Type::Sprite && c.layer == layer && c.sprite == sprite)
      out.push_back(c);
  return out;
}

int LeagueWorld::roomBuilds() const {
  return static_cast<int>(game_->runtime().roomChanges().size());
}

Point redSlot(int racers) {
  switch (racers) {
    case 2:
      return {957, 390};
    case 4:
      return {904, 390};
    default:
      return {1119, 335};
  }
}

std::vector<app::ScriptEvent> mixedTurns(int turns) {
  std::vector<app::ScriptEvent> script;
  for (int t = 0; t < turns; ++t) {
    // Turn 0 presses at frame 2 and releases at 3, turn 1 hits Enter at 4, turn 2 presses at 6: a
    // release always lands before the next turn.
    const long frame = 2 + 2 * t;
    if (t % 2 == 0) {
      script.push_back(app::ScriptEvent::press(frame, kEmptyScreen.x, kEmptyScreen.y));
      script.push_back(app::ScriptEvent::release(frame + 1));
    } else {
      script.push_back(app::ScriptEvent::keyPress(frame, engine::Key::Enter));
    }
  }
  return script;
}

}  // namespace leagues::testing
