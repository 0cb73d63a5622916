#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/opaque_image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontBook;

// Textures the renderer made once and draws every frame: sprite strips by
// file, and rendered text lines (white, tinted when drawn) by font and text.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const FontBook& fonts)
      : renderer_(renderer), fonts_(fonts) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr when the image cannot be loaded (named once on stderr).
  SDL_Texture* image(const std::filesystem::path& file);
  SDL_Texture* text(std::string_view font, std::string_view line);
  // Where a loaded image is fully opaque; nullptr for images too small to
  // hide much, or not loaded.
  const OpaqueImage* opaque(const std::filesystem::path& file) const;

 private:
  SDL_Renderer* renderer_;
  const FontBook& fonts_;
  std::map<std::filesystem::path, SDL_Texture*> images_;
  std::map<std::filesystem::path, std::unique_ptr<OpaqueImage>> opaque_;
  std::map<std::string, SDL_Texture*, std::less<>> texts_;
};

}  // namespace platform
