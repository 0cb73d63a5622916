// A stage room that is missing or cannot be built is never entered: the
// player is told on the screen, in their language, and stays on the selection
// screen; the terminal says what is missing and what to do.

#include <gtest/gtest.h>

#include "common/leagues.h"
#include "frontend/obj_select_fases.h"
#include "tests/frontend/screen_run.h"

namespace frontend_test {
namespace {

const std::string kInitial(common::leagueOf(1)->object);  // the Initial league's object

constexpr double kInitialPanelX = 220, kPanelY = 360;
constexpr const char* kNoticeEnglish =
    "THIS STAGE CANNOT BE PLAYED: SOME OF THE GAME'S FILES ARE MISSING.\n"
    "REINSTALL OR REBUILD THE GAME.";
constexpr const char* kNoticePortuguese =
    "ESTA FASE NÃO PODE SER JOGADA: FALTAM ARQUIVOS DO JOGO.\nREINSTALE OU RECOMPILE O JOGO.";
constexpr const char* kAdvice = "The game's data is incomplete: reinstall or rebuild the game.\n";

struct BrokenRoom {
  const char* name;
  engine::RoomData room;
  const char* says;
};

engine::RoomData stageOne(std::string follow, engine::InstanceSpec spec) {
  engine::RoomData room;
  room.name = "room_Ini_01";
  room.follow = std::move(follow);
  room.instances.push_back(std::move(spec));
  return room;
}

// The texts of the selection screen's last frame that read `text`.
int drawnTexts(ScreenRun& run, const std::string& text) {
  int found = 0;
  for (const engine::DrawCall& call : run.game().lastDraws())
    if (call.type == engine::DrawCall::Type::Text && call.text == text) ++found;
  return found;
}

TEST(BrokenStage, ThePlayerIsToldWhatIsMissingAndStays) {
  const BrokenRoom cases[] = {
      {"UnknownKind", stageOne("", {"obj_Nope", 0, 0, {}}),
       "its room, room_Ini_01, needs obj_Nope, which this version of the game lacks"},
      {"UnknownFollowedKind", stageOne("obj_Nope", {kInitial, 0, 0, {}}),
       "its room, room_Ini_01, needs obj_Nope, which this version of the game lacks"},
      {"MissingSprite", stageOne("", {kInitial, 0, 0, {{"sprite", "spr_Nope"}}}),
       "the game's data lacks the image spr_Nope, which it shows"},
  };
  for (const BrokenRoom& c : cases) {
    ScreenRun run("room_SelectFases");
    run.room(c.room);
    run.press(1, kInitialPanelX, kPanelY);
    testing::internal::CaptureStderr();
    run.frames(3);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(run.ended()) << c.name;
    EXPECT_EQ(run.room(), "room_SelectFases") << c.name;
    EXPECT_EQ(err, "pardelume: stage 1 of the initial league cannot be played: " +
                       std::string(c.says) + ". " + kAdvice)
        << c.name;
    EXPECT_EQ(run.the<frontend::ObjSelectFases>().notice, kNoticeEnglish) << c.name;
  }
}

// A stage whose room the data lacks: the notice stands in the player's
// language until the next press.
TEST(BrokenStage, AMissingStageRoomShowsANoticeInThePlayersLanguage) {
  const struct {
    const char* name;
    const char* ini;
    const char* notice;
  } cases[] = {
      {"Portuguese", "idioma=0\n", kNoticePortuguese},
      {"English", "idioma=1\n", kNoticeEnglish},
  };
  for (const auto& c : cases) {
    ScreenRun run("room_SelectFases", c.ini);
    run.dataWithout("rooms/room_Ini_01.maze");
    run.press(1, kInitialPanelX, kPanelY);
    run.press(10, 640, 20);  // where nothing is
    testing::internal::CaptureStderr();
    run.frames(3);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.room(), "room_SelectFases") << c.name;
    EXPECT_EQ(run.plays("snd_Click"), 1) << c.name;
    EXPECT_EQ(err,
              "pardelume: stage 1 of the initial league cannot be played: the game's data lacks "
              "its room, room_Ini_01. " +
                  std::string(kAdvice))
        << c.name;
    EXPECT_EQ(run.the<frontend::ObjSelectFases>().notice, c.notice) << c.name;
    EXPECT_EQ(drawnTexts(run, c.notice), 1) << c.name;
    run.frames(8);
    EXPECT_EQ(run.the<frontend::ObjSelectFases>().notice, "") << c.name;
    EXPECT_EQ(drawnTexts(run, c.notice), 0) << c.name;
  }
}

}  // namespace
}  // namespace frontend_test
