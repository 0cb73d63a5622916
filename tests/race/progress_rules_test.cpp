/*
 * Checks the rules for rank, unlocking and saved progress as plain calls, without a running game.
 * The cases number the stages through all leagues, ten to a league, so a stage is number (choice -
 * 1) * 10 + fase, and it is the frontier when that equals currentFase. Settlement, restart and
 * advance all hinge on this comparison.
 */
#include <gtest/gtest.h>

#include "race/progress.h"

namespace race {
namespace {

struct PenaltyCase {
  int choice, fase, points;
};

// League 1 needs more than one case, as its first stage costs 1000 while stages 2 and 10 cost 100.
TEST(ProgressRules, PenaltyByLeagueAndStage) {
  const PenaltyCase cases[] = {
      {1, 1, 1000}, {1, 2, 100}, {1, 10, 100}, {2, 5, 90}, {3, 1, 80},
      {4, 2, 70},   {5, 4, 60},  {6, 9, 50},   {7, 3, 40}, {8, 10, 35},
  };
  for (const PenaltyCase& c : cases)
    EXPECT_EQ(rankPenalty(c.choice, c.fase), c.points) << c.choice << "/" << c.fase;
}

TEST(ProgressRules, LeagueOutsideTheEightCostsNothing) {
  EXPECT_EQ(rankPenalty(0, 1), 0);
  EXPECT_EQ(rankPenalty(9, 1), 0);
  EXPECT_EQ(league(9), nullptr);
}

struct SettlementCase {
  const char* name;
  int choice, fase, currentFase;
  Outcome outcome;
  Progress expected;  // from rank 0
};

// Not winning costs rank only at the frontier, and a win moves the frontier only once the race has
// ended: league 3 stage 9 is number 29, so currentFase goes to 30, but stays 29 while others run.
// At 81 no stage matches any more, since the last one is number 80.
TEST(ProgressRules, ExitSettlement) {
  const SettlementCase cases[] = {
      {"first stage lost at the frontier", 1, 1, 1, {false, false}, {1, -1000}},
      {"first stage below the frontier", 1, 1, 5, {false, false}, {5, 0}},
      {"frontier Professional 4 lost", 5, 4, 44, {false, true}, {44, -60}},
      {"frontier Semiprofessional 2 running", 4, 2, 32, {false, false}, {32, -70}},
      {"won and ended at the frontier", 3, 9, 29, {true, true}, {30, 0}},
      {"won while others still run", 3, 9, 29, {true, false}, {29, 0}},
      {"won below the frontier", 3, 9, 40, {true, true}, {40, 0}},
      {"last stage won at the frontier", 8, 10, 80, {true, true}, {81, 0}},
      {"everything unlocked", 8, 10, 81, {false, true}, {81, 0}},
  };
  for (const SettlementCase& c : cases) {
    Progress p = exitSettlement({c.currentFase, 0}, c.choice, c.fase, c.outcome);
    EXPECT_EQ(p.currentFase, c.expected.currentFase) << c.name;
    EXPECT_EQ(p.rank, c.expected.rank) << c.name;
  }
}

// Two restarts of stage 44 cost 60 each; with the frontier at 45 the same restart is free and the
// rank stays -5.
TEST(ProgressRules, RestartPenaltyAddsUpAndOnlyAtTheFrontier) {
  Progress p{44, 0};
  p = restartPenalty(p, 5, 4);
  p = restartPenalty(p, 5, 4);
  EXPECT_EQ(p.rank, -120);
  EXPECT_EQ(restartPenalty({45, -5}, 5, 4).rank, -5);
}

TEST(ProgressRules, FrontierAdvanceWhetherOrNotTheRaceIsOver) {
  EXPECT_EQ(frontierAdvance({44, 0}, 5, 4).currentFase, 45);
  EXPECT_EQ(frontierAdvance({50, 0}, 5, 4).currentFase, 50);
}

struct ContinuationCase {
  const char* name;
  int choice, stage, currentFase;
  IniWrites expected;
};

// After stage 10 the writes point to stage 1 of the next league. League 8 has no next one, so it
// stays at stage 10 and gamb is 3 instead of 2.
TEST(ProgressRules, ContinuationWritesInFileOrder) {
  const ContinuationCase cases[] = {
      {"Average 9",
       3,
       9,
       30,
       {{"msgs", 0},
        {"contador", 1},
        {"quant", 1},
        {"numb", 1},
        {"fase_average", 10},
        {"gamb", 2},
        {"currentFase", 30}}},
      {"Average 10",
       3,
       10,
       31,
       {{"msgs", 0},
        {"contador", 1},
        {"quant", 1},
        {"numb", 1},
        {"choice", 4},
        {"fase_semiprofessional", 1},
        {"gamb", 2},
        {"currentFase", 31}}},
      {"Initial 10",
       1,
       10,
       11,
       {{"msgs", 0},
        {"contador", 1},
        {"quant", 1},
        {"numb", 1},
        {"choice", 2},
        {"fase_intermediate", 1},
        {"gamb", 2},
        {"currentFase", 11}}},
      {"Legendary 10",
       8,
       10,
       81,
       {{"msgs", 0},
        {"contador", 1},
        {"quant", 1},
        {"numb", 1},
        {"choice", 8},
        {"fase_legendary", 10},
        {"gamb", 3},
        {"currentFase", 81}}},
  };
  for (const ContinuationCase& c : cases)
    EXPECT_EQ(continuationWrites(c.choice, c.stage, c.currentFase), c.expected) << c.name;
}

}  // namespace
}  // namespace race
