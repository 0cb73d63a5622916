#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

struct Sprite {
  std::string name;
  int width = 0, height = 0;  // one frame
  int frames = 1;
  double xorigin = 0, yorigin = 0;
  Box box;                      // collision box relative to the frame's top-left corner
  double speed = 1;             // image speed: frames advanced per game frame
  std::filesystem::path image;  // PNG of the frames, in rows of `columns`
  // Frames in each row of the image, left to right, then the next row; 0: all
  // in one row.
  int columns = 0;

  int framesPerRow() const { return columns > 0 ? columns : std::max(frames, 1); }
};

// Sprite metadata from the built manifest (sprites.json beside the images).
class SpriteLibrary {
 public:
  // Loads `manifest`; throws std::runtime_error naming the file when it is
  // missing or malformed.
  void load(const std::filesystem::path& manifest);
  void add(Sprite sprite);
  const Sprite* find(std::string_view name) const;
  const std::map<std::string, Sprite, std::less<>>& all() const { return sprites_; }

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
