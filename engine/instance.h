#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "engine/geometry.h"
#include "engine/kind.h"

namespace engine {

class Runtime;
struct Sprite;

// One placed object of a room. Kinds derive from it and override the handlers
// they have; the runtime calls them in the frame order (see runtime.h).
class Instance {
 public:
  virtual ~Instance() = default;
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // --- handlers -----------------------------------------------------------
  virtual void create() {}
  virtual void step() {}
  // Room-space drawing. The default draws the instance's sprite (drawSelf)
  // while it is visible; an override draws whatever it likes instead.
  virtual void draw() { drawSelf(); }
  virtual void drawGui() {}
  // The left button went down over this instance's mask (room space).
  virtual void leftPress() {}
  // The left button went down anywhere.
  virtual void globalLeftPress() {}
  virtual void keyPressEnter() {}
  virtual void keyPressSpace() {}
  virtual void keyPressInsert() {}
  virtual void keyPressEscape() {}
  virtual void keyPressC() {}
  virtual void gameClose() {}

  // The kind's own named fields, for the dump, tests and room settings.
  virtual void fields(Fields&) {}

  // --- identity -------------------------------------------------------------
  Runtime& rt() const { return *runtime_; }
  const Kind& kind() const { return *kind_; }
  KindId kindId() const { return kind_->id; }
  const std::string& kindName() const { return kind_->name; }
  bool is(KindId ancestor) const;
  bool is(std::string_view kindName) const;
  int id() const { return id_; }  // creation serial within the room, from 0

  // --- state the runtime moves and draws ------------------------------------
  double x = 0, y = 0;
  double speed = 0;      // pixels per frame
  double direction = 0;  // degrees, counter-clockwise, 0 = +x, y grows downward
  int depth = 0;         // higher is drawn first, lower on top
  bool visible = true;
  bool solid = false;
  std::string sprite;  // sprite name, empty for none
  std::string mask;    // collision mask sprite; empty: the sprite's own box
  double frame = 0;    // image index; advances by imageSpeed each frame
  double imageSpeed = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;                // sprite rotation, degrees counter-clockwise
  std::uint32_t blend = 0xFFFFFF;  // tint, blue-green-red
  double alpha = 1;

  // --- motion ---------------------------------------------------------------
  void setSpeed(double s) { speed = s; }
  // Sets direction toward (tx, ty) and the speed; toward its own position the
  // direction is 0.
  void moveTowards(double tx, double ty, double s);
  // Moves up to `maxDistance` pixels along `dir`, one pixel at a time, and
  // stops before the first position that would overlap a solid instance. An
  // instance that already overlaps one does not move.
  void moveContactSolid(double dir, double maxDistance);
  void setPosition(double nx, double ny) { x = nx, y = ny; }

  // The collision box in room space (empty when there is no mask).
  Box bbox() const;
  bool overlaps(const Instance& other) const { return bbox().overlaps(other.bbox()); }
  // Would this instance at (px, py) overlap a solid instance other than itself?
  bool placeMeetingSolid(double px, double py) const;

  // Draws the sprite at frame, position, scale, rotation, tint and opacity.
  void drawSelf();

 private:
  friend class Runtime;
  // Sprites are looked up by name for every instance each frame; the last
  // lookup of each name is remembered, since names rarely change.
  struct SpriteCache {
    const Sprite* sprite = nullptr;
    std::string name;
  };
  const Sprite* cachedSprite(const std::string& name, SpriteCache& cache) const;
  const Sprite* drawnSprite() const { return cachedSprite(sprite, drawnCache_); }
  const Sprite* maskSprite() const {
    return mask.empty() ? drawnSprite() : cachedSprite(mask, maskCache_);
  }
  Box boxAt(const Sprite* maskSprite, double px, double py) const;

  Runtime* runtime_ = nullptr;
  const Kind* kind_ = nullptr;
  int id_ = -1;
  mutable SpriteCache drawnCache_, maskCache_;
  Box gridBox_;  // the box as last put in the collision grid
};

}  // namespace engine
