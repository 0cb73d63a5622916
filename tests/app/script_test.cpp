/*
 * Feeds script text straight to the parser, with a source name that serves only for messages, and
 * checks the events that come back or the error thrown. Good scripts yield one event per
 * meaningful line, in the order written; a bad line makes the whole parse throw a
 * std::runtime_error that names the source and the line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/game.h"

namespace {

using app::ScriptEvent;
using Type = ScriptEvent::Type;

TEST(Script, ReadsEveryEventKindSkippingBlanksAndComments) {
  const auto events = app::parseScript(
      "# a click on the start button\n"
      "\n"
      "3 press 100 200.5\n"
      "4 move 110 -5   # dragged off the top\n"
      "  5 release\n"
      "6 key backspace\n"
      "7 key enter\n"
      "9 close\n",
      "click.txt");
  // Eight lines, less one comment and one blank, leave six events. The assertion stops the test
  // before a shorter list is indexed.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].type, Type::Press);
  EXPECT_EQ(events[0].frame, 3);
  EXPECT_DOUBLE_EQ(events[0].x, 100);
  EXPECT_DOUBLE_EQ(events[0].y, 200.5);
  EXPECT_EQ(events[1].type, Type::Move);
  EXPECT_DOUBLE_EQ(events[1].y, -5);
  EXPECT_EQ(events[2].type, Type::Release);
  EXPECT_EQ(events[3].key, engine::Key::Backspace);
  EXPECT_EQ(events[4].key, engine::Key::Enter);
  EXPECT_EQ(events[5].type, Type::Close);
  EXPECT_EQ(events[5].frame, 9);
}

// As "info.ini" does, a script may begin with the byte order mark some
// editors write; only there is it skipped.
TEST(Script, AByteOrderMarkAtTheStartIsSkipped) {
  // The literal is split after the mark because a hex escape takes every hex digit that follows:
  // joined, \xBF would swallow the 10.
  const auto events = app::parseScript(
      "\xEF\xBB\xBF"
      "10 key enter\n20 close\n",
      "bom.txt");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].frame, 10);
  EXPECT_EQ(events[0].key, engine::Key::Enter);
  EXPECT_EQ(events[1].type, Type::Close);
  // On the second line the mark is not skipped, so that line no longer starts with a frame number.
  EXPECT_THROW(app::parseScript("10 key enter\n\xEF\xBB\xBF"
                                "20 close\n",
                                "bom.txt"),
               std::runtime_error);
}

// Names match in lower case only: "Enter" is among the refused lines below.
TEST(Script, EveryKeyNameIsKnown) {
  const std::pair<const char*, engine::Key> keys[] = {
      {"enter", engine::Key::Enter},   {"space", engine::Key::Space},
      {"insert", engine::Key::Insert}, {"escape", engine::Key::Escape},
      {"c", engine::Key::C},           {"backspace", engine::Key::Backspace}};
  for (const auto& [name, key] : keys) {
    const auto events = app::parseScript(std::string("1 key ") + name, "keys");
    ASSERT_EQ(events.size(), 1u) << name;
    EXPECT_EQ(events[0].key, key) << name;
  }
}

TEST(Script, MalformedLinesNameTheSourceAndLine) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Frames are whole numbers from 1, and each event takes an exact count of arguments. Being
  // finite is not enough for a coordinate: 1e308 and 100001 both fall outside the range. A control
  // byte in a bad name comes back written out.
  const Case cases[] = {
      {"press 1 2", "frame"},
      {"0 release", "frame"},
      {"-3 release", "frame"},
      {"2.5 release", "frame"},
      {"4", "missing"},
      {"4 jump", "unknown event"},
      {"4 press 10", "<frame> press"},
      {"4 press 10 20 30", "<frame> press"},
      {"4 press ten 20", "two numbers"},
      // A point that is not a finite number would stay in the camera square for good.
      {"4 move nan nan", "two numbers from -100000 to 100000, not \"nan\" \"nan\""},
      {"4 press inf 20", "two numbers"},
      {"4 move 10 -inf", "two numbers"},
      {"4 move 1e308 0", "two numbers"},
      {"4 move 0 100001", "two numbers"},
      {"4 move 1", "<frame> move"},
      {"4 release now", "<frame> release"},
      {"4 key", "<frame> key"},
      {"4 key tab", "unknown key"},
      {"4 key Enter", "unknown key"},
      {"4 key \x1b[2Jcleared", "unknown key \"\\x1B[2Jcleared\""},
      {"4 close 1", "<frame> close"},
  };
  for (const Case& c : cases) {
    try {
      app::parseScript(std::string("1 release\n") + c.line + "\n", "in.txt");
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("in.txt:2:"), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << c.line << " -> " << message;
    }
  }
}

}  // namespace
