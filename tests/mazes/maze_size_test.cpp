// A damaged maze file can hold a grid of any size; the parser stops at the
// line that goes past 200 cells instead of asking for the memory.
#include <gtest/gtest.h>

#include <string>

#include "mazes/format/maze.h"

namespace {

using mazes::MazeError;
using mazes::parseMaze;

TEST(MazeSize, AGridIsAtMostTwoHundredCellsEachWay) {
  std::string wide = "S", tall = "S\n";
  for (int i = 0; i < 198; ++i) wide += "-o", tall += "|\no\n";
  wide += "-F\n", tall += "|\nF\n";
  EXPECT_EQ(parseMaze("maze\n" + wide, "wide.maze").cols, 200);
  EXPECT_EQ(parseMaze("maze\n" + tall, "tall.maze").rows, 200);

  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // Sixteen rows of sixteen crossroads: the 251st cell stands in the last row.
  std::string crossroads = "maze\n";
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 16 && row > 0; ++col) crossroads += col == 0 ? "|" : " |";
    if (row > 0) crossroads += "\n";
    for (int col = 0; col < 16; ++col) crossroads += col == 0 ? "o" : "-o";
    crossroads += "\n";
  }
  const Case cases[] = {
      {"OneCellTooWide", "maze\nS-o\n  |\no-" + wide,
       "big.maze:4: a maze is at most 200 cells wide"},
      {"OneCellTooTall", "maze\no\n|\n" + tall, "big.maze:401: a maze is at most 200 cells tall"},
      {"BlankLinesAndAHugeLine", "maze\nS-F\n" + std::string(30000, '\n') + std::string(60000, 'o'),
       "big.maze:30003: a maze is at most 200 cells wide"},
      {"ManyBlankLines", "maze\nS-F\n" + std::string(30000, '\n') + "o\n",
       "big.maze:401: a maze is at most 200 cells tall"},
      {"MoreCellsThanTheCheckProves", crossroads,
       "big.maze:32: a maze holds at most 250 cells, as many as the room check proves in its time"},
  };
  for (const Case& c : cases) {
    try {
      parseMaze(c.text, "big.maze");
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const MazeError& e) {
      EXPECT_EQ(std::string(e.what()), c.says) << c.name;
    }
  }
}

}  // namespace
