/*
 * Reseeds the generator, then shifts a draw of 0 to 99 up to 1 to 100.
 */
#include "devices/roll.h"

#include "engine/random.h"

namespace devices {

int rollPercent(engine::Random& random) {
  random.reseed();
  return random.irandom(99) + 1;
}

}  // namespace devices
