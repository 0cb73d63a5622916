/*
 * Assembles a game from its options and drives its runtime to the end. The Impl constructor builds
 * everything, so a missing data folder or manifest surfaces as an exception before there is a Game
 * to use. Rooms and kinds can still be added between construction and start. run then starts the
 * game if nobody has, repeats frame, closes the game and turns the outcome into an exit status.
 */
#include "app/game.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "app/data_folders.h"
#include "app/dump.h"
#include "app/game_platform.h"
#include "app/ini_keys.h"
#include "engine/quoted_text.h"
#include "mazes/register.h"

namespace app {
namespace {

constexpr const char* kFirstRoom = "room_Splash";

// The manifests of the game's own sprites and of its maze pictures: without
// the pictures every stage would be played with no maze drawn.
constexpr std::array<const char*, 2> kNeededManifests{"sprites.json", "mazes.json"};

// Every runtime manifest of the sprites folder, in name order so that a
// sprite defined twice resolves the same way on every machine.
void loadSprites(engine::SpriteLibrary& sprites, const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder))
    throw std::runtime_error(engine::quotedPath(folder) + ": no sprites folder");
  for (const char* needed : kNeededManifests)
    if (!std::filesystem::exists(folder / needed))
      throw std::runtime_error(engine::quotedPath(folder / needed) + " is missing. " +
                               engine::kIncompleteData);
  std::vector<std::filesystem::path> manifests;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json") manifests.push_back(entry.path());
  std::sort(manifests.begin(), manifests.end());
  for (const std::filesystem::path& manifest : manifests) sprites.load(manifest);
}

}  // namespace

struct Game::Impl {
  explicit Impl(GameOptions opts)
      : options(std::move(opts)), assets(findAssets(options.assetsDir)) {
    loadSprites(sprites, assets / "sprites");
    mazes::registerRoomLoaders(rooms);
    rooms.addDirectory(assets / "rooms");
    const UserDataFolder data = userDataFolder(options.dataDir, homeSources());
    if (data.note) std::cerr << "pardelume: " << *data.note << "\n";
    ini = std::make_unique<engine::IniStore>(data.path, gameIniKeys());
    registerGameKinds(kinds);
    platform = std::make_unique<GamePlatform>(options, assets, sprites);
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.seed = options.seed;
    // Only a headless run fixes the frame length; in a window the option keeps its default.
    if (options.headless) runtimeOptions.fixedFrameMicros = engine::kTickMicros;
    runtimeOptions.keepLogs = options.keepLogs;
    runtime = std::make_unique<engine::Runtime>(kinds, rooms, sprites, *ini, platform->view(),
                                                runtimeOptions);
  }

  // Members are initialised in the order declared here, so options must stay ahead of assets,
  // whose initialiser reads options.assetsDir.
  GameOptions options;
  std::filesystem::path assets;
  engine::KindRegistry kinds;
  engine::RoomLibrary rooms;
  engine::SpriteLibrary sprites;
  std::unique_ptr<engine::IniStore> ini;
  std::unique_ptr<GamePlatform> platform;
  // Stays below the parts it is built from: members are destroyed in reverse order, so the runtime
  // goes while they still exist.
  std::unique_ptr<engine::Runtime> runtime;
  bool started = false;
};

Game::Game(GameOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Defined here because the header only declares Impl, and unique_ptr needs the complete type to
// delete it.
Game::~Game() = default;

void Game::addRoom(engine::RoomData room) {
  impl_->rooms.add(std::move(room));
}

engine::KindRegistry& Game::kinds() {
  return impl_->kinds;
}

engine::Runtime& Game::runtime() {
  return *impl_->runtime;
}

const engine::RoomLibrary& Game::rooms() const {
  return impl_->rooms;
}

void Game::start() {
  impl_->runtime->start(impl_->options.room.value_or(kFirstRoom));
  impl_->started = true;
}

bool Game::frame() {
  if (!impl_->started) start();
  return impl_->runtime->runFrame();
}

int Game::run() {
  // Needed although frame starts the game too: with frames at 0 the loop body does not run, and
  // close does nothing to a game that was not started.
  if (!impl_->started) start();
  const long frames = impl_->options.frames;
  // A negative limit means no limit. The runtime's own count is compared, so frames run earlier
  // through frame count as well: with a limit of 100 and the count at 10, 90 more are run.
  while (frames < 0 || impl_->runtime->frameNumber() < frames)
    if (!frame()) break;
  close();
  if (impl_->runtime->failed()) return 1;  // it has said why
  if (auto problem = impl_->platform->screenshotProblem()) {
    std::cerr << "pardelume: screenshot: " << *problem << "\n";
    return 1;
  }
  return 0;
}

// Does nothing before start or once the game has ended, so run can call it however its loop
// stopped.
void Game::close() {
  if (impl_->started && !impl_->runtime->ended()) impl_->runtime->endGameNow();
}

const std::vector<engine::DrawCall>& Game::lastDraws() const {
  return impl_->runtime->lastFrameDraws();
}

nlohmann::json Game::dump() const {
  return dumpOf(*impl_->runtime);
}

}  // namespace app
