/*
 * Turns a held left button into a speed for the camera squares and a position for the knob. Each
 * step computes the pointer's angle, lets a pointer inside the pad set clicou, and while clicou is
 * 1 pushes speed to each ObjGOD, which reads direc by itself.
 */
#include "race/obj_joy.h"

#include <cmath>
#include <numbers>

#include "engine/fields.h"
#include "engine/runtime.h"
#include "race/obj_god.h"

namespace race {
namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// Degrees counter-clockwise from the right, with y growing downward.
double directionTo(double fromX, double fromY, double toX, double toY) {
  if (fromX == toX && fromY == toY) return 0;
  // The y difference is swapped because y grows downward: a pointer at (200, 420), straight above
  // the centre, gives atan2(100, 0), so 90 degrees.
  double d = std::atan2(fromY - toY, toX - fromX) * kDegrees;
  return d < 0 ? d + 360 : d;
}

}  // namespace

bool ObjJoy::inPad(double gx, double gy) {
  return gx >= kCentreX - kPadRadius && gx <= kCentreX + kPadRadius &&
         gy >= kCentreY - kPadRadius && gy <= kCentreY + kPadRadius;
}

void ObjJoy::create() {
  direc = 0;
  clicou = 0;
  direx = kCentreX;
  direy = kCentreY;
}

void ObjJoy::step() {
  const engine::Input& in = rt().input();
  if (!in.leftHeld()) {
    direx = kCentreX;
    direy = kCentreY;
    clicou = 0;
    // direc keeps its last angle here; zero speed is what stops the squares.
    rt().each<ObjGOD>([](ObjGOD& god) { god.speed = 0; });
    return;
  }
  direc = directionTo(kCentreX, kCentreY, in.guiX(), in.guiY());
  if (inPad(in.guiX(), in.guiY())) {
    direx = in.guiX();
    direy = in.guiY();
    clicou = 1;
    rt().setCameraTarget(rt().kindId(ObjGOD::kKind));
  } else if (clicou == 1) {
    // Once engaged, a pointer outside the pad still steers, with the knob held on the circle of
    // radius 100.
    direx = kCentreX + kPadRadius * std::cos(direc / kDegrees);
    direy = kCentreY - kPadRadius * std::sin(direc / kDegrees);
  }
  if (clicou == 1) {
    // Full speed wherever the knob is: the pad steers, it does not throttle.
    const double ticks = rt().frameMicros() / engine::kTickMicros;
    rt().each<ObjGOD>([ticks](ObjGOD& god) { god.speed = god.godSpeed * ticks; });
  }
}

void ObjJoy::drawGui() {
  engine::Draw& d = rt().draw();
  for (double r : {98.0, 99.0, 100.0}) d.circle(kCentreX, kCentreY, r, true);
  for (double r : {49.0, 50.0}) d.circle(direx, direy, r, true);
}

void ObjJoy::fields(engine::Fields& f) {
  f("direc", direc);
  f("clicou", clicou);
  f("direx", direx);
  f("direy", direy);
}

}  // namespace race
