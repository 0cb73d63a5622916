/*
 * Lists the depth slots as fields, one per colour, colour index 1 in slot 0.
 */
#include "racers/obj_shadow.h"

#include <string>

#include "common/colours.h"
#include "engine/fields.h"

namespace racers {

void ObjShadow::fields(engine::Fields& f) {
  for (const common::Colour& c : common::kColours) f(c.lower, depthOf[c.index - 1]);
}

}  // namespace racers
