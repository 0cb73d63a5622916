#include "platform/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <iostream>

#include "platform/font_book.h"
#include "platform/image_header.h"

namespace platform {
namespace {

// Texts that change every frame (clocks, counters) would otherwise pile up.
constexpr std::size_t kMaxTexts = 512;
// Smaller images hide too little of what is drawn before them to be worth
// finding where they are opaque.
constexpr long kLeastHidingPixels = 128 * 128;

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [file, texture] : images_)
    if (texture) SDL_DestroyTexture(texture);
  for (auto& [key, texture] : texts_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::image(const std::filesystem::path& file) {
  auto it = images_.find(file);
  if (it != images_.end()) return it->second;
  if (auto problem = oversizedImage(file)) {
    std::cerr << "pardelume: " << file.string() << ": " << *problem << "\n";
    return images_[file] = nullptr;
  }
  SDL_Surface* surface = IMG_Load(file.c_str());
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (long(surface->w) * surface->h >= kLeastHidingPixels)
      opaque_[file] = std::make_unique<OpaqueImage>(surface);
  } else {
    std::cerr << "pardelume: " << file.string() << ": " << IMG_GetError() << "\n";
  }
  if (surface) SDL_FreeSurface(surface);
  return images_[file] = texture;
}

const OpaqueImage* TextureCache::opaque(const std::filesystem::path& file) const {
  auto it = opaque_.find(file);
  return it == opaque_.end() ? nullptr : it->second.get();
}

SDL_Texture* TextureCache::text(std::string_view font, std::string_view line) {
  std::string key = std::string(font) + '\n' + std::string(line);
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second;
  if (texts_.size() >= kMaxTexts) {
    for (auto& [k, texture] : texts_)
      if (texture) SDL_DestroyTexture(texture);
    texts_.clear();
  }
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts_.font(font), std::string(line).c_str(),
                                                    {255, 255, 255, 255})) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  return texts_[std::move(key)] = texture;
}

}  // namespace platform
