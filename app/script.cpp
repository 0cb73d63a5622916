/*
 * Turns the text of an input script into a list of events, at most one per line. parseScript cuts
 * the text into lines, drops comments and blank lines, and hands the words of each remaining line
 * to eventOf, which checks them and fills a ScriptEvent. Errors are raised without a position;
 * parseScript adds the source and line number and throws again, so the first bad line ends the
 * parse. Events come back in the order of the text, not sorted by frame.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/quoted_text.h"

namespace app {
namespace {

// Names match exactly, in lower case. A key added here also belongs in the list that eventOf
// prints for an unknown key.
const std::map<std::string, engine::Key, std::less<>> kKeys = {
    {"enter", engine::Key::Enter},   {"space", engine::Key::Space},
    {"insert", engine::Key::Insert}, {"escape", engine::Key::Escape},
    {"c", engine::Key::C},           {"backspace", engine::Key::Backspace},
};

std::vector<std::string> wordsOf(std::string_view line) {
  std::vector<std::string> words;
  // Extraction skips all white space, including the carriage return of a CRLF file, so no word
  // ends in one.
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word has to be used up: for "12x" reading stops at the x, ptr differs from end, and
// the word is refused.
template <class T>
bool parseNumber(const std::string& word, T& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// A point a few screens off the 1280 by 720 layer is a drag past its edge;
// beyond that, or not a finite number, it is a mistake.
constexpr double kFarthestPoint = 100000;

// from_chars reads "inf" and "nan" as valid doubles, so a parsed value must still pass the tests
// for finiteness and range.
bool parseCoordinate(const std::string& word, double& value) {
  return parseNumber(word, value) && std::isfinite(value) && std::fabs(value) <= kFarthestPoint;
}

// One event from the words of a line; the message says what is wrong.
ScriptEvent eventOf(const std::vector<std::string>& w) {
  ScriptEvent event;
  // Reading w[0] relies on the caller passing at least one word; parseScript skips empty lines.
  if (!parseNumber(w[0], event.frame) || event.frame < 1)
    throw std::invalid_argument("the frame must be a whole number from 1, not " +
                                engine::quoted(w[0]));
  if (w.size() < 2) throw std::invalid_argument("an event is missing after the frame");
  const std::string& type = w[1];
  // Counts all words, frame and type included. It has to run before w[2] or w[3] is read, since it
  // is what guarantees that they exist.
  auto expect = [&](std::size_t count, const char* form) {
    if (w.size() != count) throw std::invalid_argument(std::string("expected \"") + form + "\"");
  };
  auto point = [&] {
    if (!parseCoordinate(w[2], event.x) || !parseCoordinate(w[3], event.y))
      throw std::invalid_argument("the point must be two numbers from -100000 to 100000, not " +
                                  engine::quoted(w[2]) + " " + engine::quoted(w[3]));
  };
  if (type == "press" || type == "move") {
    expect(4, type == "press" ? "<frame> press <x> <y>" : "<frame> move <x> <y>");
    event.type = type == "press" ? ScriptEvent::Type::Press : ScriptEvent::Type::Move;
    point();
  } else if (type == "release" || type == "close") {
    expect(2, type == "release" ? "<frame> release" : "<frame> close");
    event.type = type == "release" ? ScriptEvent::Type::Release : ScriptEvent::Type::Close;
  } else if (type == "key") {
    expect(3, "<frame> key <name>");
    auto key = kKeys.find(w[2]);
    if (key == kKeys.end())
      throw std::invalid_argument("unknown key " + engine::quoted(w[2]) +
                                  " (enter, space, insert, escape, c, backspace)");
    event.type = ScriptEvent::Type::Key;
    event.key = key->second;
  } else {
    throw std::invalid_argument("unknown event " + engine::quoted(type) +
                                " (press, release, move, key, close)");
  }
  return event;
}

}  // namespace

std::vector<ScriptEvent> parseScript(std::string_view text, std::string_view source) {
  // Editors on some systems begin a UTF-8 file with a byte order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<ScriptEvent> events;
  int number = 0;
  while (!text.empty()) {
    // Without a newline find gives npos, which min turns into the text's size, so the last line
    // needs no line end.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Skips the newline too; the limit matters on an unterminated last line, where end + 1 would
    // pass the end of the text.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before blank lines are skipped, so the number in a message matches the line in an
    // editor.
    ++number;
    line = line.substr(0, line.find('#'));
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) continue;
    try {
      events.push_back(eventOf(words));
    } catch (const std::invalid_argument& e) {
      throw std::runtime_error(std::string(source) + ":" + std::to_string(number) + ": " +
                               e.what());
    }
  }
  return events;
}

}  // namespace app
