#pragma once

namespace leagues {

// Every league has ten stages, 1 to 10; a stage number outside them matches
// no row of a league table.
inline constexpr int kStages = 10;
inline constexpr bool isStage(int fase) {
  return fase >= 1 && fase <= kStages;
}

// The attribute levels, each named after the last attribute it puts in play:
// level 1 plays speed and luck, each level above adds one attribute.
inline constexpr int kLuckLevel = 1, kFocusLevel = 2, kAttractionLevel = 3, kCautionLevel = 4,
                     kIntelligenceLevel = 5;

// The winning places: the first arrival, or the eighth and last.
inline constexpr int kFirstArrival = 1, kLastArrival = 8;

// The race rules that a stage writes on the race controller. The start
// heading is the maze's: the room compiler writes it.
struct StageRules {
  int complex = kLuckLevel;  // attribute level 1 to 5
  int vencedor = kFirstArrival;
  int decide = 0;  // 1 in a stage with a points pool
  int decidePoints = 0;

  // So that a row reads "race(kCautionLevel, kUp).lastArrivalWins().pool(25)".
  constexpr StageRules lastArrivalWins() const {
    StageRules r = *this;
    r.vencedor = kLastArrival;
    return r;
  }
  constexpr StageRules pool(int points) const {
    StageRules r = *this;
    r.decide = 1;
    r.decidePoints = points;
    return r;
  }
};

// A race at the attribute level, won by the first arrival, without a points
// pool.
constexpr StageRules race(int level) {
  return {.complex = level};
}

}  // namespace leagues
