#include "race/register.h"

namespace race {

void registerKinds(engine::KindRegistry& kinds) { (void)kinds; }

}  // namespace race
