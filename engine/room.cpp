/*
 * Turns the text form of a room into RoomData and finds rooms by name across files, formats and
 * rooms made in code. parseRoom() cuts text into lines and words, takes the first meaningful line
 * as the header and the others as instances, and reports errors through a LineError that knows the
 * line. RoomLibrary remembers file paths in files_ and derives index_ and pictures_ from them in
 * reindex(), which runs after a file, folder or format is added. Lookups consult made_ first, then
 * the index, and room contents are read only in load().
 */
#include "engine/room.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/quoted_text.h"

namespace engine {
namespace {

// The words are views into `line`, so they last only as long as the text under it. A carriage
// return counts as a blank, so "wall 32\r" gives "wall" and "32" and files with CRLF line ends
// parse alike.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Blanks at the end of a line leave i equal to start. Skipping that case means no word is ever
    // empty, which parseRoom() relies on when it calls front() on the first one.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Where an error is, as "source:line: ". It holds a view of the source name and so must not
// outlive it; parseRoom() makes one for each line it parses.
class LineError {
 public:
  LineError(std::string_view source, int line) : source_(source), line_(line) {}
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(std::string(source_) + ":" + std::to_string(line_) + ": " + what);
  }

 private:
  std::string_view source_;
  int line_;
};

double number(std::string_view word, const char* what, const LineError& at) {
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use, so the end must be checked too: "12px"
  // parses as 12 but stops at 'p' and is refused. "inf" and "nan" do parse, and isfinite turns
  // them away.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    at.fail(std::string(what) + " is not a number: '" + std::string(word) + "'");
  return value;
}

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". An empty value ("a=") passes and is
// left to the caller to judge; an empty key does not.
std::pair<std::string, std::string> setting(std::string_view word, const LineError& at) {
  std::size_t eq = word.find('=');
  if (eq == std::string_view::npos || eq == 0)
    at.fail("expected key=value, found '" + std::string(word) + "'");
  return {std::string(word.substr(0, eq)), std::string(word.substr(eq + 1))};
}

// "#rrggbb" as the game's blue-green-red integer.
std::uint32_t colour(const std::string& text, const LineError& at) {
  // With the length and every digit checked here, stoul below always gets six hex digits and
  // cannot throw.
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    at.fail("expected a colour #rrggbb, found '" + text + "'");
  const std::uint32_t rgb = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  // Swaps the outer bytes and leaves green in place: "#102030" is read as 0x102030 and becomes
  // 0x302010.
  return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16);
}

void parseHeader(const std::vector<std::string_view>& words, RoomData& room, const LineError& at) {
  if (words[0] != "room") at.fail("the first line must be 'room <name> <width> <height>'");
  if (words.size() < 4 || words.size() > 6)
    at.fail("expected 'room <name> <width> <height> [follow=<kind>] [background=#rrggbb]'");
  room.name = std::string(words[1]);
  room.width = number(words[2], "width", at);
  room.height = number(words[3], "height", at);
  if (room.width <= 0 || room.height <= 0) at.fail("the room's size must be positive");
  // The options may come in either order, and one given twice keeps its last value. "follow=" with
  // no kind falls through to the error.
  for (std::size_t i = 4; i < words.size(); ++i) {
    auto [key, value] = setting(words[i], at);
    if (key == "follow" && !value.empty()) {
      room.follow = value;
    } else if (key == "background") {
      room.background = colour(value, at);
    } else {
      at.fail("expected follow=<kind> or background=#rrggbb");
    }
  }
}

InstanceSpec parseInstance(const std::vector<std::string_view>& words, const LineError& at) {
  // Since "room" is taken as a header wherever it starts a line, no kind of that name can be
  // placed from a text room.
  if (words[0] == "room") at.fail("a second room header");
  if (words.size() < 3) at.fail("expected '<kind> <x> <y> [key=value ...]'");
  InstanceSpec spec;
  spec.kind = std::string(words[0]);
  spec.x = number(words[1], "x", at);
  spec.y = number(words[2], "y", at);
  for (std::size_t i = 3; i < words.size(); ++i) {
    auto [key, value] = setting(words[i], at);
    // emplace leaves an existing key alone and says so, which is how a repeated setting is caught
    // instead of one value silently winning.
    if (!spec.settings.emplace(key, value).second) at.fail("setting '" + key + "' given twice");
  }
  return spec;
}

}  // namespace

RoomData parseRoom(std::string_view text, std::string_view source) {
  RoomData room;
  bool haveHeader = false;
  int lineNumber = 0;
  std::size_t pos = 0;
  // With <= the text after the last newline is still visited, even when it is empty. "a\nb" has
  // size 3: pos goes 0, 2, 4 and the loop ends after two lines.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank lines and comments are skipped, so that the number matches what an
    // editor shows.
    ++lineNumber;

    std::vector<std::string_view> words = splitWords(line);
    if (words.empty() || words[0].front() == '#') continue;
    LineError at(source, lineNumber);
    if (!haveHeader) {
      parseHeader(words, room, at);
      haveHeader = true;
    } else {
      room.instances.push_back(parseInstance(words, at));
    }
  }
  // Reached by empty text too, or by text that holds only blank lines and comments.
  if (!haveHeader) throw std::runtime_error(std::string(source) + ": no 'room' header line");
  return room;
}

// Wraps a one-room loader as a Format: the file's stem is the only room name it lists, and the
// name asked for is dropped when loading.
void RoomLibrary::addLoader(std::string extension, Loader loader) {
  addFormat(std::move(extension),
            {[](const std::filesystem::path& file) {
               return std::vector<std::string>{file.stem().string()};
             },
             [loader = std::move(loader)](const std::filesystem::path& file, std::string_view) {
               return loader(file);
             },
             // Only building the room would tell.
             nullptr});
}

void RoomLibrary::addFormat(std::string extension, Format format) {
  // path::extension() includes the dot, so "maze" must be stored as ".maze" to match. An empty
  // extension stays empty and matches files that have none.
  if (!extension.empty() && extension.front() != '.') extension.insert(0, ".");
  formats_[extension] = std::move(format);
  reindex();
}

void RoomLibrary::addDirectory(const std::filesystem::path& directory) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(directory))
    throw std::runtime_error("room folder " + directory.string() + " does not exist");
  // Every file is remembered; which ones are rooms is decided by the formats
  // known, so formats may be added afterwards.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory))
    if (entry.is_regular_file()) files_.push_back(entry.path());
  reindex();
}

void RoomLibrary::addFile(const std::filesystem::path& file) {
  std::error_code error;
  // The overload with an error code does not throw, so a path that cannot be examined ends in one
  // of the messages below. The folder test comes before the general one to give the more exact
  // message.
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (std::filesystem::is_directory(status))
    throw std::runtime_error("room file " + quotedPath(file) + " is a folder, not a file");
  if (!std::filesystem::exists(status))
    throw std::runtime_error("room file " + quotedPath(file) + " does not exist");
  if (!std::filesystem::is_regular_file(status))
    throw std::runtime_error("room file " + quotedPath(file) + " is not a regular file");
  files_.push_back(file);
  reindex();
}

// Rebuilds both maps from nothing, so each added file or format asks the formats again about every
// file known so far. Files whose extension has no format yet are passed over but stay in files_.
void RoomLibrary::reindex() {
  index_.clear();
  pictures_.clear();
  for (const std::filesystem::path& file : files_) {
    if (file.extension() == ".room") {
      index_[file.stem().string()].push_back(file);
      continue;
    }
    auto format = formats_.find(file.extension().string());
    if (format == formats_.end()) continue;
    for (const std::string& name : format->second.names(file)) {
      index_[name].push_back(file);
      // When several files hold the name, the last one's picture stands here, but picture()
      // returns none for such a name.
      if (format->second.picture) pictures_[name] = format->second.picture(file, name);
    }
  }
}

void RoomLibrary::add(RoomData room) {
  // The name is copied out first because the next line moves the room away. A room added under a
  // name already in made_ replaces the earlier one.
  std::string name = room.name;
  made_[name] = std::move(room);
}

std::vector<std::filesystem::path> RoomLibrary::roomFiles(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? std::vector<std::filesystem::path>{} : it->second;
}

// Also true for a name that several files hold, although load() throws for it; true does not
// promise that loading works.
bool RoomLibrary::has(std::string_view name) const {
  return made_.count(name) || !roomFiles(name).empty();
}

RoomData RoomLibrary::load(std::string_view name) const {
  // A room made in code hides files of the same name, and the caller gets its own copy to change.
  if (auto made = made_.find(name); made != made_.end()) return made->second;
  std::vector<std::filesystem::path> files = roomFiles(name);
  if (files.empty()) throw std::runtime_error("no room named " + quoted(name));
  if (files.size() > 1)
    throw std::runtime_error("room " + quoted(name) + " is in two files: " + quotedPath(files[0]) +
                             " and " + quotedPath(files[1]));
  const std::filesystem::path& file = files.front();

  RoomData room;
  auto format = formats_.find(file.extension().string());
  if (format != formats_.end()) {
    try {
      room = format->second.load(file, name);
    } catch (const std::exception& e) {
      // A format's own errors may name the file already, with the line.
      const std::string what = e.what();
      // Avoids naming the file twice: from a.maze, the error "a.maze:3: bad row" passes as it is,
      // while "bad row" becomes "a.maze: bad row".
      throw std::runtime_error(what.starts_with(file.string() + ":") ? what
                                                                     : file.string() + ": " + what);
    }
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    room = parseRoom(text.str(), file.string());
  }
  // A format may leave the name empty and gets the requested one. A name it does give must match,
  // so a .room file's header has to carry the file's own stem.
  if (room.name.empty()) room.name = std::string(name);
  if (room.name != name)
    throw std::runtime_error(file.string() + ": names room " + room.name + " but the file is " +
                             std::string(name));
  return room;
}

std::optional<std::filesystem::path> RoomLibrary::fileOf(std::string_view name) const {
  std::vector<std::filesystem::path> files = roomFiles(name);
  if (made_.count(name) || files.size() != 1) return std::nullopt;
  return files.front();
}

std::string RoomLibrary::picture(std::string_view name) const {
  if (auto made = made_.find(name); made != made_.end()) return made->second.picture;
  // fileOf() is empty for an unknown name and for one held by several files, so neither reaches
  // the recorded pictures.
  if (!fileOf(name)) return "";
  auto picture = pictures_.find(name);
  return picture == pictures_.end() ? "" : picture->second;
}

std::vector<std::string> RoomLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, room] : made_) out.push_back(name);
  for (const auto& [name, files] : index_)
    if (!made_.count(name)) out.push_back(name);
  // Each map is already sorted by name, but the two runs one after the other are not.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
