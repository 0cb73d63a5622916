#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/room.h"
#include "mazes/format/maze_graph.h"

namespace mazes::check {

// The room rules that every stage maze must keep, so that each racer takes
// exactly one decision per cell with what the cell's markers told it.
enum class Rule {
  OneDecisionPerCell = 1,  // a cell reset or re-arm marker between two latched decisions
  MarkersBeforeDecision,   // exit set, preferred exit, second choice and arming reach the decision
  NoDecisionOnReset,       // no decision touched while still on a cell reset
  RearmPastDecision,       // no re-arm marker touched while still on the decision before it
  OneMarkerPerFamily,      // never two preferred, second or heading markers that differ at once
  InsideCorridors,         // racers never overlap a wall
  ReachesNextCell,         // every racer gets through its cell
  RespawnLeadsOn,          // racers put down at the respawn point go on to the finish
  ElbowWayIn,        // racers come into an elbow through its way in, never back through an exit
  ElbowExitsLeadOn,  // every exit of an elbow goes on to the finish
  TeleportLeadsOn,   // racers leaving the teleport exit go on to the finish
  FloorReached,      // some racer comes through every cell of the maze
};
std::string ruleName(Rule rule);

struct Fault {
  mazes::CellRef cell;
  Rule rule;
  std::string what;  // with the heading, speed and offset that showed it
};

// Runs racers along every link of the room, both ways, at every speed from 1
// to 12 pixels per frame and at offsets across the corridor, through every
// exit of each cell they reach, and from where racers are put down (the
// respawn point, the teleport exit) into the next cell, and reports each rule
// broken (once per cell, rule and kind of fault).
// `progress` hears of each batch of racers raced: how many of all the runs.
using Progress = std::function<void(std::size_t done, std::size_t all)>;
std::vector<Fault> probeRoom(const engine::RoomData& room, const mazes::Maze& graph,
                             const Progress& progress = {});

}  // namespace mazes::check
