#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/image_loads.h"
#include "platform/opaque_image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontBook;

// Textures the renderer made and draws: sprite strips by file, and rendered
// text lines (white, tinted when drawn) by font and text. Images of at most a
// screen's pixels stay once loaded; larger ones (maze pictures, the help
// pages' strips) only while some frame draws or prepares them: each is freed
// at the end of the first frame that does neither.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const FontBook& fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Now: nullptr when the image cannot be loaded (named once on stderr), or
  // while a load prepared for it is under way (unless loads are waited for).
  SDL_Texture* image(const std::filesystem::path& file);
  // Whether image() finishes a load under way at once, for screenshots.
  void waitForLoads(bool wait) { waitForLoads_ = wait; }
  // Soon: loaded a share at a time from the frame's end on.
  void prepare(const std::filesystem::path& file);
  // Frees the large images that this frame neither drew nor prepared, then
  // spends at most `share` on the loads prepared.
  void endFrame(std::chrono::microseconds share);
  SDL_Texture* text(std::string_view font, std::string_view line);
  // Where a loaded image is fully opaque; nullptr for images too small to
  // hide much, or not loaded.
  const OpaqueImage* opaque(const std::filesystem::path& file) const;
  // Large images held now, for tests.
  std::size_t largeImages() const;

 private:
  struct Image {
    SDL_Texture* texture = nullptr;
    std::unique_ptr<OpaqueImage> opaque;
    bool large = false;
    long wanted = 0;  // the last frame that drew or prepared it
  };
  Image& keep(const std::filesystem::path& file, LoadedImage loaded);

  SDL_Renderer* renderer_;
  const FontBook& fonts_;
  std::map<std::filesystem::path, Image> images_;
  ImageLoads loads_;
  std::set<std::filesystem::path> prepared_;  // in this frame
  long frame_ = 1;
  bool waitForLoads_ = false;
  std::map<std::string, SDL_Texture*, std::less<>> texts_;
};

}  // namespace platform
