#include "race/obj_god.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/runtime.h"
#include "race/obj_joy.h"

namespace race {
namespace {

struct Limits {
  double left, right, top, bottom;
};

// Stage rooms keep the square clear of the head-up display on the right and
// the title on top; the credits only keep it off the edges.
Limits limitsFor(int credits, double width, double height) {
  if (credits == 1) return {50, width - 50, 50, height - 50};
  return {50, width - 480, 110, height - 50};
}

// The lower limit first, then the upper: in a room too small for both the
// upper one stands.
double hold(double v, double low, double high) {
  return std::min(std::max(v, low), high);
}

}  // namespace

void ObjGOD::create() {
  godSpeed = 10;
  credits = 0;
}

void ObjGOD::step() {
  direction = rt().read(&ObjJoy::direc);
  const Limits l = limitsFor(credits, rt().roomWidth(), rt().roomHeight());
  x = hold(x, l.left, l.right);
  y = hold(y, l.top, l.bottom);
}

void ObjGOD::fields(engine::Fields& f) {
  f("godSpeed", godSpeed);
  f("credits", credits);
}

}  // namespace race
