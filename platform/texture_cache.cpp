#include "platform/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fstream>

#include "engine/runtime.h"
#include "platform/font_book.h"
#include "platform/image_header.h"

namespace platform {
namespace {

// Texts that change every frame (clocks, counters) would otherwise pile up.
constexpr std::size_t kMaxTexts = 512;

bool isLarge(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
  return double(w) * h > engine::kGuiWidth * engine::kGuiHeight;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const FontBook& fonts)
    : renderer_(renderer), fonts_(fonts), loads_(renderer) {
#ifdef __GLIBC__
  // Pictures of megabytes come and go as the player moves between screens:
  // such blocks are taken from the system and given back when freed, rather
  // than left behind as holes in the heap that the process keeps.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

TextureCache::~TextureCache() {
  for (auto& [file, image] : images_)
    if (image.texture) SDL_DestroyTexture(image.texture);
  for (auto& [key, texture] : texts_)
    if (texture) SDL_DestroyTexture(texture);
}

TextureCache::Image& TextureCache::keep(const std::filesystem::path& file, LoadedImage loaded) {
  Image& image = images_[file];
  image.texture = loaded.texture;
  image.opaque = std::move(loaded.opaque);
  image.large = isLarge(loaded.texture);
  image.wanted = frame_;
  return image;
}

SDL_Texture* TextureCache::image(const std::filesystem::path& file) {
  auto it = images_.find(file);
  if (it != images_.end()) {
    it->second.wanted = frame_;
    return it->second.texture;
  }
  // A picture prepared but not loaded yet: it shows once its load is done, a
  // few frames on, rather than stopping this frame; or, for a screenshot,
  // the rest of its load now.
  if (loads_.has(file)) {
    if (!waitForLoads_) {
      prepared_.insert(file);
      return nullptr;
    }
    if (std::optional<LoadedImage> loaded = loads_.finish(file))
      return keep(file, std::move(*loaded)).texture;
  }
  if (auto problem = oversizedImage(file)) {
    std::cerr << "pardelume: " << file.string() << ": " << *problem << "\n";
    return keep(file, {}).texture;
  }
  SDL_Surface* surface = IMG_Load(file.c_str());
  LoadedImage loaded;
  loaded.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (loaded.texture) {
    SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
    if (long(surface->w) * surface->h >= kLeastHidingPixels)
      loaded.opaque = std::make_unique<OpaqueImage>(surface);
  } else {
    std::cerr << "pardelume: " << file.string() << ": " << IMG_GetError() << "\n";
  }
  if (surface) SDL_FreeSurface(surface);
  return keep(file, std::move(loaded)).texture;
}

void TextureCache::prepare(const std::filesystem::path& file) {
  prepared_.insert(file);
  auto it = images_.find(file);
  if (it != images_.end())
    it->second.wanted = frame_;
  else
    loads_.want(file);
}

void TextureCache::endFrame(std::chrono::microseconds share) {
  for (auto it = images_.begin(); it != images_.end();)
    if (it->second.large && it->second.wanted < frame_) {
      SDL_DestroyTexture(it->second.texture);
      it = images_.erase(it);
    } else {
      ++it;
    }
  for (auto& [file, loaded] : loads_.advance(prepared_, share)) keep(file, std::move(loaded));
  prepared_.clear();
  ++frame_;
}

std::size_t TextureCache::largeImages() const {
  std::size_t n = 0;
  for (const auto& [file, image] : images_) n += image.large;
  return n;
}

const OpaqueImage* TextureCache::opaque(const std::filesystem::path& file) const {
  auto it = images_.find(file);
  return it == images_.end() ? nullptr : it->second.opaque.get();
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
