#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "mazes/format/maze_graph.h"

// Where racers may go through a maze, cell by cell, as the cells send them:
// corridors, corners and devices on, dead ends back, forks and crossings by
// chance, teleport entrances to the exit, elbows through their exits.
namespace mazes {

// A racer in `cell`, leaving it through side `heading`.
struct Way {
  CellRef cell;
  int heading = 0;
  bool operator==(const Way&) const = default;
};

// What becomes of a racer that takes a way, in the next cell it comes to.
struct Arrival {
  CellRef cell;          // the cell it comes into
  int heading = 0;       // heading as it comes in
  bool ends = false;     // the finish or a death square takes it out of the race
  bool chance = false;   // a fork, a crossing or an elbow: where it goes is not forced
  std::vector<Way> out;  // the ways it may leave by; none where it ends or is stuck
};
Arrival arrive(const Maze& m, Way way);

// The side of an elbow racers come in through, as its `elbow` line names it.
std::optional<int> elbowWayIn(const Maze& m, CellRef elbow);

// Some way from `from` comes to an arrival that `goal` takes; the search goes
// on past every arrival that it does not take.
bool reaches(const Maze& m, Way from, const std::function<bool(const Arrival&)>& goal);
// Some way from `from` reaches the finish or a death square.
bool leadsOn(const Maze& m, Way from);

// Follows a way as long as the cells force it, up to the first place where a
// racer ends, chance decides or the way runs in a circle.
struct Forced {
  std::vector<Arrival> arrivals;  // the cells come through, the last where it stopped
  bool circles = false;           // forced round and round, never to stop
};
Forced followForced(const Maze& m, Way from);

}  // namespace mazes
