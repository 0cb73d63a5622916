#include "frontend/register.h"

namespace frontend {

void registerKinds(engine::KindRegistry& kinds) { (void)kinds; }

}  // namespace frontend
