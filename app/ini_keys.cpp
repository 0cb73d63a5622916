/*
 * Lists the ini keys that count as the game's own: a fixed set plus the counter of each league,
 * numbered from 1.
 */
#include "app/ini_keys.h"

#include "race/progress.h"

namespace app {

engine::IniKeyLimit gameIniKeys() {
  engine::IniKeyLimit limit;
  limit.own = {"music", "som",  "idioma", "choice",   "fase",  "currentFase",
               "rank",  "msgs", "gamb",   "contador", "quant", "numb"};
  for (int choice = 1; choice <= race::kLeagues; ++choice)
    limit.own.emplace(race::league(choice)->counter);
  return limit;
}

}  // namespace app
