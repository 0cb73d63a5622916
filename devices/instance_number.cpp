/*
 * Hands out the counter's current number, 1 by default, and stores the next one.
 */
#include "devices/instance_number.h"

#include "engine/ini_store.h"

namespace devices {

int takeInstanceNumber(engine::IniStore& ini, std::string_view counterKey) {
  auto file = ini.open();
  const int number = file.readInt(counterKey, 1);
  file.write(counterKey, double(number) + 1);
  return number;
}

}  // namespace devices
