/*
 * Turns the text of a maze file into a checked Maze and derives picture names and per-room copies
 * from it. parseMaze hands each header line to parseHeader as it comes, and after the "maze" line
 * only collects lines, which parseGrid then turns into cells and links in two passes. Header lines
 * that name cells are stored with their line number and checked by validate at the end, because
 * the grid is not known while they are read. Every error leaves as a MazeError, so a caller gets a
 * complete maze or none.
 */
#include <cctype>
#include <charconv>
#include <sstream>
#include <string>

#include "engine/quoted_text.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze.h"
#include "mazes/format/maze_rules.h"

namespace mazes {
namespace {

// A line of the file with its number, counted from 1, so that errors found after splitting can
// still point at it.
struct Line {
  int number;
  std::string text;
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

[[noreturn]] void fail(std::string_view source, int line, const std::string& what) {
  throw MazeError(std::string(source) + ":" + std::to_string(line) + ": " + what);
}

// The word must be used up to its last character: "-5" is read, while "12px", "+5" and a value too
// large for an int are refused.
int number(std::string_view source, int line, const std::string& word) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size())
    fail(source, line, "expected a whole number, got " + engine::quoted(word));
  return value;
}

// The share of the picture's size that its thumbnail on the selection screen
// takes: above 0, at most 1.
double thumbnailScale(std::string_view source, int line, const std::string& word) {
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The range test is written as a negation so that "nan", which from_chars accepts, is refused
  // too: each comparison with it is false.
  if (ec != std::errc() || end != word.data() + word.size() || !(value > 0 && value <= 1))
    fail(source, line,
         "a thumbnail's scale is a number above 0 and at most 1, not " + engine::quoted(word));
  return value;
}

// Never returns 0, which leaves 0 free to mean "not given" in the settings that store a heading.
int heading(std::string_view source, int line, const std::string& word) {
  int h = headingFromWord(word);
  if (h == 0) fail(source, line, "expected down, left, up or right, got " + engine::quoted(word));
  return h;
}

std::optional<CellType> cellType(char symbol) {
  switch (symbol) {
    case 'o':
      return CellType::Plain;
    case 'S':
      return CellType::Start;
    case 'F':
      return CellType::Finish;
    case 'P':
      return CellType::Painting;
    case 'M':
      return CellType::Box;
    case 'B':
      return CellType::Police;
    case 'R':
      return CellType::Crossing;
    case 'C':
      return CellType::Elbow;
    case 'X':
      return CellType::Death;
    case 'T':
      return CellType::TeleportIn;
    case 't':
      return CellType::TeleportOut;
    case 'r':
      return CellType::Respawn;
    case 'h':
      return CellType::BridgeAcross;
    case 'v':
      return CellType::BridgeAlong;
    default:
      return std::nullopt;
  }
}

int racerCount(std::string_view source, int line, const std::string& word) {
  int n = number(source, line, word);
  if (n != 2 && n != 4 && n != 8) fail(source, line, "racers must be 2, 4 or 8");
  return n;
}

// room NAME [racers N] [league KIND] [start HEADING]
RoomSetting roomSetting(const Maze& m, const std::vector<std::string>& w, int line) {
  // The word "room", the name and whole pairs make an even count: "room A racers 4" has 4 words.
  // This also guarantees that w[i + 1] exists in the loop below.
  if (w.size() % 2 != 0)
    fail(m.source, line,
         "\"room\" takes a name and then pairs: racers N, league KIND, start HEADING, "
         "boxes none");
  // Zero and the empty league mean that forRoom keeps the header's value. When a pair is repeated,
  // the later one stands.
  RoomSetting room{w[1], 0, "", 0, line};
  for (size_t i = 2; i < w.size(); i += 2) {
    if (w[i] == "racers")
      room.racers = racerCount(m.source, line, w[i + 1]);
    else if (w[i] == "league")
      room.league = w[i + 1];
    else if (w[i] == "start")
      room.startHeading = heading(m.source, line, w[i + 1]);
    else if (w[i] == "boxes" && w[i + 1] == "none")
      room.withoutBoxes = true;
    else if (w[i] == "boxes")
      fail(m.source, line, "a room's boxes are \"none\" or left as the maze has them");
    else
      fail(m.source, line,
           "a room sets racers, league, start or boxes, not " + engine::quoted(w[i]));
  }
  // The new room is not in m.rooms yet, so it is compared with the earlier ones only.
  for (const RoomSetting& r : m.rooms)
    if (r.name == room.name)
      fail(m.source, line, "room " + engine::quoted(room.name) + " is named twice");
  return room;
}

// Needs a line with at least one word, as w[0] is read at once; parseMaze skips the blank ones. A
// setting given again replaces the earlier value, except for room, elbow and prefer, which add to
// their lists.
void parseHeader(Maze& m, const Line& line) {
  std::vector<std::string> w = words(line.text);
  const std::string& key = w[0];
  // The bounds count the values after the key, hence the + 1 for the key itself.
  auto want = [&](size_t lo, size_t hi) {
    if (w.size() < lo + 1 || w.size() > hi + 1)
      fail(m.source, line.number,
           "\"" + key + "\" takes " + std::to_string(lo) +
               (lo == hi ? "" : " to " + std::to_string(hi)) + " values");
  };
  auto whole = [&](size_t i) { return number(m.source, line.number, w[i]); };
  if (key == "room") {
    // At most a name and four pairs, so 1 + 4 * 2 = 9 values.
    want(1, 9);
    m.rooms.push_back(roomSetting(m, w, line.number));
    m.room = m.rooms.front().name;
  } else if (key == "racers") {
    want(1, 1);
    m.racers = racerCount(m.source, line.number, w[1]);
  } else if (key == "league") {
    want(1, 1);
    m.league = w[1];
  } else if (key == "picture") {
    want(1, 1);
    m.picture = w[1] == "none" ? "" : w[1];
    // Set for "none" as well: readMazeFile would otherwise take the empty name for a missing one
    // and fill in the default.
    m.pictureGiven = true;
  } else if (key == "thumbnail") {
    want(1, 1);
    m.thumbnailScale = thumbnailScale(m.source, line.number, w[1]);
  } else if (key == "follow") {
    want(1, 1);
    m.follow = w[1] == "none" ? "" : w[1];
  } else if (key == "camera") {
    want(0, 0);
    m.camera = true;
  } else if (key == "start") {
    want(1, 1);
    m.startHeading = heading(m.source, line.number, w[1]);
  } else if (key == "origin") {
    want(2, 2);
    m.originX = whole(1);
    m.originY = whole(2);
    auto inRange = [](int v) {
      return v >= geometry::kLowestOrigin && v <= geometry::kHighestOrigin;
    };
    if (!inRange(m.originX) || !inRange(m.originY))
      fail(m.source, line.number,
           "an origin lies from " + std::to_string(geometry::kLowestOrigin) + " to " +
               std::to_string(geometry::kHighestOrigin) + " pixels on each axis");
  } else if (key == "respawn") {
    // The three accepted forms have 2, 4 or 7 words. In "respawn down 64 96 marker 58 90", word 4
    // is "marker", the point is words 2 and 3, and the marker's place is words 5 and 6.
    const bool marked = w.size() == 7 && w[4] == "marker";
    if (w.size() != 2 && w.size() != 4 && !marked)
      fail(m.source, line.number,
           "\"respawn\" takes a heading and, optionally, its point X Y and \"marker X Y\"");
    m.respawnHeading = heading(m.source, line.number, w[1]);
    if (w.size() >= 4) m.respawnPoint = std::pair<double, double>(whole(2), whole(3));
    if (marked) m.respawnMarker = std::pair<double, double>(whole(5), whole(6));
    m.respawnLine = line.number;
  } else if (key == "elbow") {
    want(3, 3);
    // The coordinates count cells, not characters, and may still lie outside the grid here;
    // checkElbows looks at them once the grid is built.
    m.elbows.push_back({whole(1), whole(2), heading(m.source, line.number, w[3]), line.number});
  } else if (key == "prefer") {
    want(4, 5);
    Preference p{whole(1),
                 whole(2),
                 heading(m.source, line.number, w[3]),
                 heading(m.source, line.number, w[4]),
                 w.size() > 5 ? heading(m.source, line.number, w[5]) : 0,
                 line.number};
    m.preferences.push_back(p);
  } else {
    fail(m.source, line.number, "unknown setting " + engine::quoted(key));
  }
}

// Far beyond any stage, and small enough that a damaged file cannot make the
// grid outgrow memory.
constexpr size_t kMostCells = 200;
// The room check races some 60 to 960 racers through each cell: with this
// many, a maze of crossroads alone is proved within 20 seconds on one core.
constexpr int kMostCellsInAll = 250;

// Cells stand at even columns and rows of the picture, links between them.
void parseGrid(Maze& m, const std::vector<Line>& grid) {
  // Lines may differ in length, so the longest sets the width. 200 cells with 199 links between
  // them take 2 * 200 - 1 = 399 characters.
  size_t width = 0;
  for (const Line& l : grid) {
    width = std::max(width, l.text.size());
    if (width > 2 * kMostCells - 1)
      fail(m.source, l.number, "a maze is at most " + std::to_string(kMostCells) + " cells wide");
  }
  if (grid.size() > 2 * kMostCells - 1)
    fail(m.source, grid[2 * kMostCells - 1].number,
         "a maze is at most " + std::to_string(kMostCells) + " cells tall");
  // Rounding up counts a last cell that has no link after it: 5 characters hold 3 cells. A width
  // of 4 gives 2 cells, and the link dangling at the end is refused below.
  m.cols = static_cast<int>(width + 1) / 2;
  m.rows = static_cast<int>(grid.size() + 1) / 2;
  if (m.cols == 0 || m.rows == 0) fail(m.source, grid.empty() ? 0 : grid[0].number, "empty maze");
  m.cells.assign(m.cols * m.rows, std::nullopt);
  // Places past the end of a line read as blank, since parseMaze has cut off trailing spaces.
  auto ch = [&](size_t x, size_t y) {
    return y < grid.size() && x < grid[y].text.size() ? grid[y].text[x] : ' ';
  };
  int count = 0;
  for (int r = 0; r < m.rows; ++r) {
    for (int c = 0; c < m.cols; ++c) {
      char s = ch(2 * c, 2 * r);
      if (s == ' ') continue;
      std::optional<CellType> type = cellType(s);
      if (!type)
        fail(m.source, grid[2 * r].number, "unknown cell symbol " + engine::quoted({&s, 1}));
      if (++count > kMostCellsInAll)
        fail(m.source, grid[2 * r].number,
             "a maze holds at most " + std::to_string(kMostCellsInAll) +
                 " cells, as many as the room check proves in its time");
      // Cells start with all sides closed. The links wait for a second pass because each needs the
      // cell to its right or below, which this pass has not reached yet.
      m.cells[r * m.cols + c] = Cell{*type, s, {}};
    }
  }
  for (size_t y = 0; y < grid.size(); ++y) {
    for (size_t x = 0; x < grid[y].text.size(); ++x) {
      char s = grid[y].text[x];
      // Links across stand at odd columns of even lines, links along at even columns of odd lines.
      // Where both are odd neither holds, so anything but a space there is an error.
      bool across = x % 2 == 1 && y % 2 == 0, along = x % 2 == 0 && y % 2 == 1;
      if (s == ' ' || (x % 2 == 0 && y % 2 == 0)) continue;
      if (!(across && s == '-') && !(along && s == '|'))
        fail(m.source, grid[y].number,
             "unexpected " + engine::quoted({&s, 1}) + " at column " + std::to_string(x + 1));
      int c = static_cast<int>(x / 2), r = static_cast<int>(y / 2);
      int c2 = across ? c + 1 : c, r2 = along ? r + 1 : r;
      // The inside test comes first because at() does no bounds check of its own.
      if (!m.inside(c2, r2) || !m.at(c, r) || !m.at(c2, r2))
        fail(m.source, grid[y].number,
             "a link at column " + std::to_string(x + 1) + " does not join two cells");
      // Both ends are opened together, and neighbour relies on it: an open side always leads to a
      // cell. A '-' at x = 3, y = 0 opens the right side of cell 1,0 and the left side of cell
      // 2,0.
      m.cells[r * m.cols + c]->open[across ? 4 : 1] = true;
      m.cells[r2 * m.cols + c2]->open[across ? 2 : 3] = true;
    }
  }
}

}  // namespace

std::string defaultPicture(std::string_view stem) {
  // room_Int_03_04_05 -> spr_Int_Lab_03_04_05
  if (!stem.starts_with("room_")) return "";
  std::string_view rest = stem.substr(5);
  size_t bar = rest.find('_');
  if (bar == std::string_view::npos || bar == 0) return "";
  std::string_view numbers = rest.substr(bar + 1);
  // Each round takes two digits and, unless they end the name, an underscore. For "03_04" it reads
  // "03" at 0 and "04" at 3, then stops as 3 + 2 is the length. A trailing underscore leaves an
  // empty part, which is refused.
  for (size_t i = 0;; i += 3) {
    std::string_view part = numbers.substr(i, 2);
    bool twoDigits = part.size() == 2 && std::isdigit(static_cast<unsigned char>(part[0])) &&
                     std::isdigit(static_cast<unsigned char>(part[1]));
    if (!twoDigits) return "";
    if (i + 2 == numbers.size()) break;
    if (numbers[i + 2] != '_') return "";
  }
  return "spr_" + std::string(rest.substr(0, bar)) + "_Lab_" + std::string(numbers);
}

std::vector<std::string> roomNames(const Maze& m) {
  // Without room lines the one name is m.room, which parseMaze leaves empty and readMazeFile fills
  // from the file's name.
  if (m.rooms.empty()) return {m.room};
  std::vector<std::string> names;
  for (const RoomSetting& r : m.rooms) names.push_back(r.name);
  return names;
}

Maze forRoom(const Maze& m, std::string_view room) {
  if (m.rooms.empty() && room == m.room) return m;
  for (const RoomSetting& r : m.rooms) {
    if (r.name != room) continue;
    Maze one = m;
    one.room = r.name;
    // The copy keeps just its own entry, so asking it for the same room again gives the same maze.
    one.rooms = {r};
    if (r.racers) one.racers = r.racers;
    if (!r.league.empty()) one.league = r.league;
    if (r.startHeading) one.startHeading = r.startHeading;
    // The links stay as they are. A box stands in a straight corridor, so the plain cell that
    // replaces it has two open sides and cannot become a fork.
    if (r.withoutBoxes)
      for (std::optional<Cell>& cell : one.cells)
        if (cell && cell->type == CellType::Box) *cell = Cell{CellType::Plain, 'o', cell->open};
    return one;
  }
  throw MazeError(m.source + ": builds no room " + engine::quoted(room));
}

int headingFromWord(std::string_view word) {
  if (word == "down") return 1;
  if (word == "left") return 2;
  if (word == "up") return 3;
  if (word == "right") return 4;
  return 0;
}

// Any number outside 1 to 4 gives "none", so the result can go straight into a message.
const char* headingWord(int heading) {
  static constexpr const char* kWords[] = {"none", "down", "left", "up", "right"};
  return heading >= 0 && heading <= 4 ? kWords[heading] : "none";
}

Maze parseMaze(std::string_view text, std::string_view source) {
  Maze m;
  m.source = source;
  std::vector<Line> grid;
  bool inGrid = false;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    // getline leaves the carriage return of a Windows line ending, which would otherwise count as
    // a character of the grid.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // Everything after "maze" belongs to the grid: '#' starts no comment here, and blank lines
    // count as rows. A blank line right after "maze" would move the cells to odd lines, where they
    // are refused.
    if (inGrid) {
      size_t end = raw.find_last_not_of(' ');
      grid.push_back({number, end == std::string::npos ? "" : raw.substr(0, end + 1)});
      continue;
    }
    std::string text = raw.substr(0, raw.find('#'));
    std::vector<std::string> w = words(text);
    if (w.empty()) continue;
    if (w[0] == "maze" && w.size() == 1) {
      inGrid = true;
      continue;
    }
    parseHeader(m, {number, text});
  }
  while (!grid.empty() && grid.back().text.empty()) grid.pop_back();
  // By now the number is that of the file's last line. Blank lines at the end have been dropped,
  // so a grid of nothing else counts as missing.
  if (!inGrid || grid.empty()) fail(source, number, "no \"maze\" grid");
  parseGrid(m, grid);
  // Also completes the maze, filling in the start heading and the respawn heading and point where
  // the file leaves them to the grid.
  validate(m);
  return m;
}

}  // namespace mazes
