#pragma once

#include <string_view>

namespace engine {
class IniStore;
}

namespace devices {

// Takes the next number of a device kind from its counter in "info.ini"
// ("quant" boxes, "contador" officers, "numb" elbows) and moves the counter
// on. Every stage exit writes 1 back, so a room numbers its devices 1, 2, ...
// in creation order.
int takeInstanceNumber(engine::IniStore& ini, std::string_view counterKey);

}  // namespace devices
