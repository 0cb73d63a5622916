#include "leagues/stage_builders.h"

#include <stdexcept>

namespace leagues {
namespace {

constexpr int kMarkerOffset = 6;

}  // namespace

RespawnPoint respawnAt(int x, int y, int heading) {
  return {x, y, heading, x - kMarkerOffset, y - kMarkerOffset};
}

StageRules raceRules(int complex, int dir, int vencedor, int pool) {
  return {.complex = complex,
          .dir = dir,
          .vencedor = vencedor,
          .decide = pool > 0 ? 1 : 0,
          .decidePoints = pool};
}

StageDraws everyRacer(int racers, Steps steps) {
  StageDraws d;
  d.racers = racers;
  d.each = std::move(steps);
  return d;
}

StageTable stageRow(StageDraws draws, StageRules rules, std::string_view picture,
                    const PopUp* popUp, std::optional<RespawnPoint> respawn) {
  StageTable t;
  t.draws = std::move(draws);
  t.respawn = respawn;
  t.rules = rules;
  t.popUp = popUp;
  t.picture = picture;
  return t;
}

Step tierTable(std::initializer_list<Attribute> columns, std::initializer_list<TierRow> rows) {
  std::vector<Tier> tiers;
  for (const TierRow& row : rows) {
    // A row shorter or longer than the columns is a typing slip in a table.
    if (row.ranges.size() != columns.size()) throw std::logic_error("tier row of the wrong width");
    Tier t{row.anyOf, {}};
    auto column = columns.begin();
    for (const auto& [lo, hi] : row.ranges) {
      const Attribute a = *column++;
      t.steps.push_back(lo == hi ? fixed(a, lo) : range(a, lo, hi));
    }
    tiers.push_back(std::move(t));
  }
  Step s = chain({});
  s.tiers = std::move(tiers);
  return s;
}

}  // namespace leagues
