/*
 * Gathers the facts of one stage from two sides: what its maze and the room compiled from it hold,
 * and what the league object writes and draws when a headless game enters that room. readStage
 * finds the maze, compiles it once and hands the same compiled room to the steps that fill a
 * StageFacts. Three games are built from it: one with listener objects added, to read the league's
 * writes, then one per language, to read the first view. Each game starts from an info.ini in a
 * fresh folder, removed once the game is gone. Later steps of readStage read or add to what
 * earlier ones stored, so their order counts.
 */
#include "tests/leagues/stage_facts.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "app/game.h"
#include "common/colours.h"
#include "engine/named_fields.h"
#include "engine/room.h"
#include "frontend/leagues.h"
#include "leagues/league_object.h"
#include "leagues/league_tables.h"
#include "mazes/format/compiler.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze_loader.h"
#include "mazes/format/walls.h"
#include "mazes/register.h"
#include "racers/markers.h"
#include "racers/stage_kinds.h"
#include "tests/leagues/first_view.h"
#include "tests/support/fresh_folder.h"

namespace leagues::testing {
namespace {

namespace maze = mazes;
namespace geo = mazes::geometry;

constexpr int kElbowRows = 16;  // the rows every elbow holds, slot 0 unused
constexpr double kHudLeft = 840;

const std::filesystem::path kGameRooms =
    std::filesystem::path(PARDELUME_TEST_FIXTURES) / ".." / ".." / "assets" / "rooms";

// A maze as one room sees it, kept with the file it came from so that the facts can name that
// file.
struct MazeOfRoom {
  std::filesystem::path file;
  mazes::Maze maze;
};

// The first file in the list that names the room wins, so the result depends on the order of
// `files`. A room in none of them throws.
MazeOfRoom findMaze(const std::string& room, const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    const std::vector<std::string> rooms = mazes::mazeRoomNames(file);
    if (std::find(rooms.begin(), rooms.end(), room) != rooms.end())
      return {file, mazes::forRoom(mazes::readMazeFile(file), room)};
  }
  throw std::runtime_error("no maze file builds " + room);
}

// Needs a stage room, since the optional is dereferenced unchecked; readStage has tested that by
// then. A league without a table, or a table without this stage, gives no rows.
std::vector<devices::BoxRow> boxRowsOf(const std::string& room) {
  std::vector<devices::BoxRow> rows;
  const frontend::StageId id = *frontend::stageOfRoom(room);
  if (const LeagueTable* table = leagueTable(id.league))
    if (const StageTable* stage = table->stage(id.stage)) rows = stage->boxes;
  return rows;
}

int count(const engine::RoomData& room, std::string_view kind) {
  return static_cast<int>(
      std::count_if(room.instances.begin(), room.instances.end(),
                    [&](const engine::InstanceSpec& s) { return s.kind == kind; }));
}

bool isRacer(std::string_view kind) {
  for (const common::Colour& c : common::kColours)
    if (c.object == kind) return true;
  return false;
}

// A missing key reads as 0, so it can't be told from a setting of 0. Text that is no number makes
// std::stod throw.
double setting(const engine::InstanceSpec& s, const std::string& key) {
  auto it = s.settings.find(key);
  return it == s.settings.end() ? 0 : std::stod(it->second);
}

// Sides are numbered 1 to 4, which leaves 0 free to mean that none is open. With several open, the
// lowest number is returned.
int onlyOpenSide(const mazes::Cell& c) {
  for (int h = 1; h <= 4; ++h)
    if (c.open[h]) return h;
  return 0;
}

// The side the maze says racers come into the elbow by; 0 where it says none.
int wayIn(const mazes::Maze& m, int col, int row) {
  for (const mazes::ElbowEntry& e : m.elbows)
    if (e.col == col && e.row == row) return e.side;
  return 0;
}

}  // namespace

// Cells are walked row by row, so entry i belongs to elbow number i + 1. An elbow the maze gives
// no side for still adds its 0; leaving it out would shift the numbers of the elbows after it.
std::vector<int> elbowWaysIn(const mazes::Maze& m) {
  std::vector<int> ways;
  for (int row = 0; row < m.rows; ++row)
    for (int col = 0; col < m.cols; ++col) {
      const auto& cell = m.at(col, row);
      if (cell && cell->type == mazes::CellType::Elbow) ways.push_back(wayIn(m, col, row));
    }
  return ways;
}

namespace {

// Combines two sources: picture, heading, elbows and teleport exit come from the maze, while the
// counts and the respawn point come from the instances of the compiled room.
RoomSide roomSide(const MazeOfRoom& source, const engine::RoomData& built) {
  const mazes::Maze& m = source.maze;
  RoomSide r;
  r.mazeFile = source.file.filename().string();
  r.picture = m.picture;
  r.racers = static_cast<int>(std::count_if(built.instances.begin(), built.instances.end(),
                                            [](const auto& s) { return isRacer(s.kind); }));
  r.startHeading = m.startHeading;
  // Only the first crossing sets the respawn point; once it is set, the others are passed over. A
  // room without crossings leaves it empty.
  for (const engine::InstanceSpec& s : built.instances)
    if (s.kind == racers::kPista.name && !r.respawn)
      r.respawn =
          RespawnPoint{setting(s, racers::kRespawnX.name), setting(s, racers::kRespawnY.name),
                       static_cast<int>(setting(s, racers::kRespawnHeading.name))};
  r.elbowWaysIn = elbowWaysIn(m);
  // With more than one teleport exit, the last in reading order gives the side.
  for (int row = 0; row < m.rows; ++row)
    for (int col = 0; col < m.cols; ++col) {
      const auto& cell = m.at(col, row);
      if (cell && cell->type == mazes::CellType::TeleportOut)
        r.teleportExitSide = onlyOpenSide(*cell);
    }
  r.teleportEntrances = count(built, racers::kA.name);
  r.boxes = count(built, racers::kMix.name);
  r.paintings = count(built, racers::ObjPainting::kKind);
  r.officers = count(built, racers::kBlitz.name);
  r.crossings = count(built, racers::kPista.name);
  return r;
}

// The game entered at the stage room, in the language `idioma` (0 Portuguese,
// 1 English), with what the player does in `script`.
std::unique_ptr<app::Game> buildGame(const StageSource& source, const engine::RoomData& room,
                                     const std::filesystem::path& data, int idioma = 1,
                                     std::vector<app::ScriptEvent> script = {}) {
  const frontend::StageId id = *frontend::stageOfRoom(source.room);
  // The stream is a temporary, closed at the end of this statement, so info.ini is complete on
  // disk before the Game is constructed.
  std::ofstream(data / "info.ini")
      << "[var]\nchoice=" << id.league << "\nfase=" << id.stage << "\nidioma=" << idioma << "\n";
  app::GameOptions options;
  options.headless = true;
  options.room = source.room;
  options.seed = 1;
  options.dataDir = data;
  options.script = std::move(script);
  auto game = std::make_unique<app::Game>(options);
  // Added kinds are registered before the room is added and started, so that they are known by the
  // time its instances are created.
  if (source.addKinds) source.addKinds(game->kinds());
  game->addRoom(room);
  game->start();
  return game;
}

// The room with a listener for every write the league object may make where
// the room itself holds nobody to receive it: a road crossing, an elbow and a
// teleport entrance, created just before it; the crossings start from their
// own defaults. The league draws for the racers the room holds, so none is
// added for it.
engine::RoomData withListeners(engine::RoomData room, const std::string& league) {
  // The compiler gives every crossing the maze's respawn point; the league's
  // own writes are what this reads.
  for (engine::InstanceSpec& s : room.instances)
    if (s.kind == racers::kPista.name)
      for (const char* key :
           {racers::kRespawnX.name, racers::kRespawnY.name, racers::kRespawnHeading.name,
            racers::kRespawnMarkerX.name, racers::kRespawnMarkerY.name})
        s.settings.erase(key);
  auto last = std::find_if(room.instances.rbegin(), room.instances.rend(),
                           [&](const auto& s) { return s.kind == league; });
  // A reverse iterator's base() lies one past the element it refers to, so std::prev leads back to
  // the league object itself. In {a, league, b} it is found at index 1, base() is index 2 and `at`
  // is 1, which gives {a, devices, league, b}. Without a league object the devices go at the end.
  auto at = last == room.instances.rend() ? room.instances.end() : std::prev(last.base());
  // Collected apart from the room, because adding to room.instances in the loop could invalidate
  // `at`.
  std::vector<engine::InstanceSpec> devices;
  for (const char* kind : {racers::kPista.name, racers::kCannon.name, racers::kA.name})
    if (count(room, kind) == 0) devices.push_back({kind, 0, 0, {}});
  room.instances.insert(at, devices.begin(), devices.end());
  return room;
}

// Reads the fields straight after start(), with no frame run, so they hold what creating the room
// left in them.
LeagueSide leagueSide(const StageSource& source, const mazes::Maze& m,
                      const engine::RoomData& built) {
  const std::filesystem::path data = testsupport::freshFolder("agreement");
  LeagueSide l;
  {
    std::unique_ptr<app::Game> game = buildGame(source, withListeners(built, m.league), data);
    const engine::Runtime& rt = game->runtime();
    // A colour counts as racing when its manSpeed is no longer 0.
    for (const common::Colour& c : common::kColours)
      if (engine::KindFields(rt, c.object).get("manSpeed") != 0) ++l.racers;
    const engine::KindFields chegada(rt, racers::kChegada), pista(rt, racers::kPista),
        cannon(rt, racers::kCannon);
    l.complex = static_cast<int>(chegada.get(racers::kAttributeLevel.name));
    l.dir = static_cast<int>(chegada.get(racers::kStartHeading.name));
    l.respawn = {pista.get(racers::kRespawnX.name), pista.get(racers::kRespawnY.name),
                 static_cast<int>(pista.get(racers::kRespawnHeading.name))};
    l.markerX = pista.get(racers::kRespawnMarkerX.name);
    l.markerY = pista.get(racers::kRespawnMarkerY.name);
    for (int k = 1; k < kElbowRows; ++k) {
      ElbowRow row{static_cast<int>(cannon.getAt(racers::kElbowWayIn.name, k)),
                   static_cast<int>(cannon.getAt("caso", k)),
                   static_cast<int>(cannon.getAt("mais", k)),
                   static_cast<int>(cannon.getAt("menos", k))};
      // Empty slots are skipped, but resize fills the gap when a later one is in use: with slots 1
      // and 3 written, the list has three rows and the second is blank. Blank slots after the last
      // used one add nothing. As k only grows, resize never cuts rows off.
      if (row.mode || row.caso || row.mais || row.menos) {
        l.elbowRows.resize(k);
        l.elbowRows[k - 1] = row;
      }
    }
    l.teleportHeading =
        static_cast<int>(engine::KindFields(rt, racers::kA).get(racers::kTeleportHeading.name));
  }
  // The block above has ended, so the game is destroyed before its data folder is deleted.
  std::filesystem::remove_all(data);
  l.boxRows = boxRowsOf(source.room);
  return l;
}

constexpr int kMostPages = 20;

// Enter, every other frame from the second, more often than any pop-up has pages.
std::vector<app::ScriptEvent> pagingAway() {
  std::vector<app::ScriptEvent> keys;
  // One press more than kMostPages, at frames 2, 4 and so on up to 42.
  for (int k = 1; k <= kMostPages + 1; ++k)
    keys.push_back(app::ScriptEvent::keyPress(2 * k, engine::Key::Enter));
  return keys;
}

// A missing object, or one that isn't a LeagueObject, counts as closed, which ends the wait in
// firstView.
bool popUpOpen(const engine::Runtime& rt, const std::string& league) {
  const auto* object = dynamic_cast<const LeagueObject*>(rt.first(league));
  return object && object->popUpState().post == 1;
}

// The backdrop the league draws, and the size of the picture the selection
// screen shows.
void pictures(const app::Game& game, const engine::Runtime& rt, StageFacts& f) {
  // The last matching draw wins. When none matches, the picture keeps the value it had, which may
  // be that of the language read before.
  for (const engine::DrawCall& d : game.lastDraws())
    if (d.type == engine::DrawCall::Type::Sprite && d.layer == engine::Layer::Room && d.x == 0 &&
        d.y == rt.roomHeight() && d.sprite.find("_Lab_") != std::string::npos)
      f.league.picture = d.sprite;
  // Needs thumbnail.sprite to be set already. An unknown sprite leaves width and height as they
  // were.
  if (const engine::Sprite* s = rt.sprites().find(f.thumbnail.sprite)) {
    f.thumbnail.width = s->width;
    f.thumbnail.height = s->height;
  }
}

// The first frame the player looks at in one language: pages the pop-up away
// with Enter and reads the frame in which it closed.
void firstView(const StageSource& source, const MazeOfRoom& m, const engine::RoomData& built,
               int idioma, StageFacts& f) {
  const std::filesystem::path data = testsupport::freshFolder("agreement");
  FirstView v;
  v.language = idioma == 0 ? "Portuguese" : "English";
  {
    std::unique_ptr<app::Game> game = buildGame(source, built, data, idioma, pagingAway());
    game->frame();
    // One frame has run already, and at most 42 more follow, enough to reach the last key press at
    // frame 42. Where no pop-up opens, the loop doesn't run and the first frame is the one read.
    for (int k = 0; k < 2 * (kMostPages + 1) && popUpOpen(game->runtime(), m.maze.league); ++k)
      game->frame();
    const engine::Runtime& rt = game->runtime();
    DrawnPixels pixels(rt.sprites());
    v.pieces = screenPieces(*game, pixels);
    v.things = thingsToSee(rt, m.maze, pixels);
    // Corridors come in room coordinates; taking off the view's corner turns them into screen
    // coordinates. With the view at x 100, a corridor whose left is 300 lands at 200.
    for (const geo::Rect& c : mazes::corridors(m.maze))
      v.corridors.push_back({c.left - rt.view().x, c.top - rt.view().y, c.right - rt.view().x,
                             c.bottom - rt.view().y});
    pictures(*game, rt, f);
  }
  std::filesystem::remove_all(data);
  f.firstFrame.views.push_back(std::move(v));
}

void firstFrame(const StageSource& source, const MazeOfRoom& m, const engine::RoomData& built,
                StageFacts& f) {
  // Portuguese comes first, so views[0] is Portuguese and views[1] English.
  for (int idioma : {0, 1}) firstView(source, m, built, idioma, f);
  f.firstFrame.mazeFitsScreen =
      geo::mazeWidth(m.maze) <= kHudLeft && geo::mazeHeight(m.maze) <= engine::kGuiHeight;
}

// The rooms of these files as the game indexes them: what the selection
// screen and the race's end ask for a stage's picture.
engine::RoomLibrary roomsOf(const std::vector<std::filesystem::path>& files) {
  engine::RoomLibrary rooms;
  mazes::registerRoomLoaders(rooms);
  for (const std::filesystem::path& file : files) rooms.addFile(file);
  return rooms;
}

std::vector<std::pair<std::string, std::string>> samePicture(
    const std::string& room, const std::vector<std::filesystem::path>& files,
    const engine::RoomLibrary& rooms) {
  const std::string picture = rooms.picture(room);
  std::vector<std::pair<std::string, std::string>> out;
  // The room itself is left out. The others match on the picture's name alone, and findMaze looks
  // up the file of each match.
  for (const std::string& other : stageRooms(files)) {
    if (other != room && rooms.picture(other) == picture)
      out.push_back({stageName(other), findMaze(other, files).file.filename().string()});
  }
  return out;
}

}  // namespace

// A directory is listed in no particular order, so the sort is what makes findMaze's first match
// the same on every machine. Subfolders aren't searched, and a missing folder throws.
std::vector<std::filesystem::path> gameMazeFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kGameRooms))
    if (entry.path().extension() == ".maze") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Rooms that are no stage are dropped. A room named by two files appears twice.
std::vector<std::string> stageRooms(const std::vector<std::filesystem::path>& mazeFiles) {
  std::vector<std::string> rooms;
  for (const std::filesystem::path& file : mazeFiles)
    for (const std::string& room : mazes::mazeRoomNames(file))
      if (frontend::stageOfRoom(room)) rooms.push_back(room);
  std::sort(rooms.begin(), rooms.end());
  return rooms;
}

mazes::Maze stageMaze(int league, int stage) {
  // The folder is listed once, at the first call, and the list is kept for the rest of the run;
  // the maze file itself is read again at each call.
  static const std::vector<std::filesystem::path> files = gameMazeFiles();
  return findMaze(frontend::stageRoom(league, stage), files).maze;
}

StageFacts readStage(const StageSource& source) {
  const std::vector<std::filesystem::path> files =
      source.mazeFiles.empty() ? gameMazeFiles() : source.mazeFiles;
  // Must come before leagueSide and firstFrame, which dereference stageOfRoom's result without a
  // test of their own.
  if (!frontend::stageOfRoom(source.room))
    throw std::runtime_error(source.room + " is not a stage room");
  const MazeOfRoom m = findMaze(source.room, files);
  const engine::RoomData built = mazes::compile(m.maze);
  const engine::RoomLibrary rooms = roomsOf(files);
  StageFacts f;
  f.thumbnail.scale = m.maze.thumbnailScale;
  // Set before firstFrame, where pictures looks up the size of this very sprite.
  f.thumbnail.sprite = rooms.picture(source.room);
  f.stage = stageName(source.room);
  f.room = roomSide(m, built);
  // Assigns the whole league side, so it has to precede firstFrame, which adds the backdrop to it;
  // the other way round the backdrop would be lost.
  f.league = leagueSide(source, m.maze, built);
  firstFrame(source, m, built, f);
  if (m.maze.respawnPoint) {
    // The picture has to reach half a cell and a margin past the respawn point, to the right and
    // downwards. A maze without that point leaves both minimums at their defaults.
    constexpr double kBeyondCentre = geo::kCell / 2 + geo::kMargin;
    f.thumbnail.leastWidth = m.maze.respawnPoint->first + kBeyondCentre;
    f.thumbnail.leastHeight = m.maze.respawnPoint->second + kBeyondCentre;
  }
  f.samePictureFiles = samePicture(source.room, files, rooms);
  return f;
}

StageFacts readStage(const std::string& gameRoom) {
  // The empty list selects the game's own maze files, and the null function makes buildGame add no
  // kinds.
  return readStage(StageSource{gameRoom, {}, nullptr});
}

}  // namespace leagues::testing
