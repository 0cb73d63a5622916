#include "devices/register.h"

namespace devices {

void registerKinds(engine::KindRegistry& kinds) { (void)kinds; }

}  // namespace devices
