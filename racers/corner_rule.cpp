/*
 * Turns a racer at a corner, at most once until touchCellReset or touchRearm clears manColision.
 */
#include "racers/corners.h"
#include "racers/obj_bola.h"

namespace racers {

void ObjBola::touchCorner(const CornerShape& corner) {
  if (manColision == 1) return;
  int in = heading();
  if (in != 0 && (in == corner.inA || in == corner.inB)) {
    snap();
    head(in == corner.inA ? corner.outA : corner.outB);
  }
  // Set even when the heading matched neither entry and no turn was made.
  manColision = 1;
}

}  // namespace racers
