#include "devices/instance_number.h"

#include <cmath>

#include "engine/ini_store.h"

namespace devices {

int takeInstanceNumber(engine::IniStore& ini, std::string_view counterKey) {
  auto file = ini.open();
  const int number = static_cast<int>(std::lround(file.read(counterKey, 1)));
  file.write(counterKey, number + 1);
  return number;
}

}  // namespace devices
