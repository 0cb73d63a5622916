/*
 * Gives a placed object its sprite lookup, collision box, movement against solids and default
 * drawing. Box queries run from a sprite name through a per-instance cache to boxAt, which places
 * the sprite's box in the room: bbox does so at the current position, placeMeetingSolid at a
 * proposed one. Kind tests, solid queries and drawing go through rt(), so they need an instance
 * that already has its runtime.
 */
#include "engine/instance.h"

#include <algorithm>
#include <cmath>

#include "engine/motion.h"
#include "engine/runtime.h"

namespace engine {

bool Instance::is(KindId ancestor) const {
  return rt().kinds().isA(kindId(), ancestor);
}

bool Instance::is(std::string_view name) const {
  return is(rt().kindId(name));
}

namespace {

// Sprite names are short; comparing them in place is several times quicker
// than a library call, and it runs for every instance each frame.
bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

const Sprite* Instance::cachedSprite(const std::string& name, SpriteCache& cache) const {
  if (name.empty() || !runtime_) return nullptr;
  // A failed lookup is not remembered: while cache.sprite is null, the name is looked up again on
  // each call.
  if (cache.sprite && sameName(name, cache.name)) return cache.sprite;
  cache.sprite = runtime_->sprites().find(name);
  cache.name = name;
  return cache.sprite;
}

Box Instance::boxAt(const Sprite* s, double px, double py) const {
  if (!s) return {};
  // With box.left 0, xorigin 16 and xscale 2, an instance at 100 gets 100 + (0 - 16) * 2 = 68.
  double l = px + (s->box.left - s->xorigin) * xscale;
  double r = px + (s->box.right - s->xorigin) * xscale;
  double t = py + (s->box.top - s->yorigin) * yscale;
  double b = py + (s->box.bottom - s->yorigin) * yscale;
  // A mirrored sprite keeps its box, flipped about the origin.
  return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

Box Instance::bbox() const {
  return boxAt(maskSprite(), x, y);
}

bool Instance::placeMeetingSolid(double px, double py) const {
  return rt().solidAt(boxAt(maskSprite(), px, py), this);
}

void Instance::moveTowards(double tx, double ty, double s) {
  direction = (tx == x && ty == y) ? 0 : pointDirection(x, y, tx, ty);
  speed = s;
}

void Instance::moveContactSolid(double dir, double maxDistance) {
  // Written as a negation so that NaN is turned away too.
  if (!(maxDistance > 0) || !std::isfinite(maxDistance)) return;
  if (placeMeetingSolid(x, y)) return;
  const Vec2 unit = unitVector(dir);
  for (double left = maxDistance; left > 0; left -= 1) {
    // The last step takes the remainder: 2.5 is walked as 1, 1 and 0.5.
    double step = std::min(1.0, left);
    double nx = x + unit.x * step, ny = y + unit.y * step;
    if (placeMeetingSolid(nx, ny)) return;
    x = nx, y = ny;
  }
}

void Instance::drawSelf() {
  if (sprite.empty()) return;
  rt().draw().spriteExt(sprite, frame, x, y, xscale, yscale, angle, blend, alpha);
}

}  // namespace engine
