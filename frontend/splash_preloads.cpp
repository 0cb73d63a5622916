/*
 * Filters the sprite library down to the images small enough to load during the splash, naming one
 * sprite for each distinct image path.
 */
#include "frontend/splash_preloads.h"

#include <set>

#include "engine/runtime.h"
#include "frontend/maze_thumbnails.h"

namespace frontend {
namespace {

// The first factor is a double, so the whole product is computed in double and large strips cannot
// overflow an int.
double pixelsOf(const engine::Sprite& s) {
  return double(s.width) * s.frames * s.height;
}

}  // namespace

std::vector<Preload> splashPreloads(const engine::SpriteLibrary& sprites) {
  std::vector<Preload> preloads;
  std::set<std::filesystem::path> images;
  // The size test comes first, so a sprite that is too large never enters its image in the set.
  // When several small sprites share an image, the first in the library's order stands for it.
  for (const auto& [name, sprite] : sprites.all())
    if (pixelsOf(sprite) <= engine::kGuiWidth * engine::kGuiHeight &&
        images.insert(sprite.image).second)
      preloads.push_back({sprite.name, pixelsOf(sprite)});
  return preloads;
}

}  // namespace frontend
