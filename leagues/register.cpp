#include "leagues/register.h"

namespace leagues {

void registerKinds(engine::KindRegistry& kinds) { (void)kinds; }

}  // namespace leagues
