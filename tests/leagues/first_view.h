#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "engine/sprites.h"
#include "mazes/format/maze.h"
#include "tests/leagues/stage_agreement.h"

// What a stage's first view shows, read from a frame the game drew headless:
// the pieces of the screen layer at the pixels they drew, and what the player
// must see there, on the screen.
namespace leagues::testing {

// The opaque pixels of sprite frames, read once from their images.
class DrawnPixels {
 public:
  explicit DrawnPixels(const engine::SpriteLibrary& sprites) : sprites_(sprites) {}
  // The frame's opaque pixels relative to its top-left corner; empty when the
  // sprite has no image or the frame draws nothing.
  engine::Box of(const std::string& sprite, int frame);
  // The screen box of the opaque pixels a sprite draw call painted.
  engine::Box drawnBy(const engine::DrawCall& d);
  // Where a sprite frame drawn at (x, y) paints, in the same space.
  engine::Box drawn(const std::string& sprite, int frame, double x, double y, double xscale = 1,
                    double yscale = 1, double angle = 0);

 private:
  const engine::SpriteLibrary& sprites_;
  std::map<std::pair<std::string, int>, engine::Box> known_;
};

// The screen layer pieces of the game's last frame, by their drawn pixels.
std::vector<ScreenPiece> screenPieces(const app::Game& game, DrawnPixels& pixels);

// The racers at the start, the start cell, the finish and every device, at
// their places on the screen of the runtime's view.
std::vector<SeenThing> thingsToSee(const engine::Runtime& rt, const mazes::Maze& m,
                                   DrawnPixels& pixels);

}  // namespace leagues::testing
