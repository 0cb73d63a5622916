#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "leagues/draw_steps.h"

namespace leagues::testing {

// What a stage's draws mean, read from the table itself and held against the
// racers drawn from it: every value where its step puts it (inside its range,
// the fixed value, the value derived, an entry of the list, the rotation's
// entry for the racer's colour), every attribute the steps set and no other,
// and over many builds every value of every range, every tier, every list
// entry and every rotation reached.
class TableMeaning {
 public:
  // `racers`: the count the stage's room holds.
  TableMeaning(const StageDraws& stage, int racers);

  // The racers of one build, element k - 1 holding the racer of colour k;
  // `build` names it in the faults, e.g. "seed 12".
  void check(const std::vector<RacerDraw>& racers, const std::string& build = "");

  // One line for each value that breaks the table, at most a few per part.
  const std::vector<std::string>& faults() const { return faults_; }
  // One line for each part of the table that no build reached in full.
  std::vector<std::string> unreached() const;

 private:
  struct Part {
    std::string name;       // where it stands in the table, e.g. "BLUE step 2 tier 1"
    int expected = 0;       // values, entries or rotations it should reach
    std::set<int> reached;  // values, entry numbers or rotation draws met
  };

  void name(const Steps& steps, const std::string& where);
  void walk(const Steps& steps, const RacerDraw& drawn, RacerDraw& held, int colourIndex);
  void walk(const Step& s, const RacerDraw& drawn, RacerDraw& held, int colourIndex);
  void fault(const std::string& line);

  const StageDraws& stage_;
  int racers_;
  std::map<const void*, Part> parts_;
  std::map<const Step*, int> rotationOfBuild_;  // the draw r each rotation shows in this build
  std::string build_;
  std::vector<std::string> faults_;
};

}  // namespace leagues::testing
