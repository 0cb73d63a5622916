#pragma once

#include <string>
#include <vector>

#include "engine/sprites.h"

namespace frontend {

// What the splash loads while it shows, so that the screens after it draw
// their first frames without stopping to load their images: every image of
// at most a screen's pixels (the selection screen's thumbnails among them),
// each once. Larger images, the maze pictures and the help pages' strips, are
// held only while a screen draws them: the selection screen prepares the
// pictures of the stages its panels enter, the help viewer the pages beside
// the one it shows.
struct Preload {
  std::string sprite;
  double pixels = 0;  // of its image, all frames
};
std::vector<Preload> splashPreloads(const engine::SpriteLibrary& sprites);

}  // namespace frontend
