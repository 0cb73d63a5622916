#pragma once

#include <SDL_pixels.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/opaque_image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// An image made into a texture, with where it is opaque (none for images too
// small to hide much).
struct LoadedImage {
  SDL_Texture* texture = nullptr;
  std::unique_ptr<OpaqueImage> opaque;
};

// Smaller images hide too little of what is drawn before them to be worth
// finding where they are opaque.
inline constexpr long kLeastHidingPixels = 128 * 128;

// Images loaded ahead of their first draw without stopping a frame for long:
// each is decoded from its file on a thread of its own, one at a time, and
// then made into a texture a band of rows at a time, within a share of each
// frame. A load that is no longer wanted is dropped.
class ImageLoads {
 public:
  explicit ImageLoads(SDL_Renderer* renderer);
  ~ImageLoads();
  ImageLoads(const ImageLoads&) = delete;
  ImageLoads& operator=(const ImageLoads&) = delete;

  void want(const std::filesystem::path& file);
  bool has(const std::filesystem::path& file) const;
  // The whole load now, waiting for its decode; nothing when it failed (its
  // reason is left for the loader that reports it).
  std::optional<LoadedImage> finish(const std::filesystem::path& file);
  // Drops the loads not in `wanted`, then works on the others for at most
  // `share`; returns those it finished.
  std::vector<std::pair<std::filesystem::path, LoadedImage>> advance(
      const std::set<std::filesystem::path>& wanted, std::chrono::microseconds share);

 private:
  struct Decoded {
    SDL_Surface* surface = nullptr;  // in the texture's format; nullptr when it failed
    std::unique_ptr<OpaqueImage> opaque;
  };
  struct Load {
    std::filesystem::path file;
    std::future<Decoded> decoding;
    bool started = false;
    Decoded decoded;
    bool decodeDone = false;
    SDL_Texture* texture = nullptr;
    int rows = 0;  // made into the texture so far
  };

  enum class Upload { Done, Paused, Failed };

  static Decoded decode(const std::filesystem::path& file, Uint32 format);
  void start(Load& load);
  void collect(Load& load);
  // Makes the decoded rows into the texture, stopping at `until` if given.
  Upload upload(Load& load, std::optional<std::chrono::steady_clock::time_point> until);
  void release(Load& load);
  std::list<Load>::iterator find(const std::filesystem::path& file);
  bool busy() const;

  SDL_Renderer* renderer_;
  Uint32 format_;
  std::list<Load> loads_;                        // in the order they were wanted
  std::vector<std::future<Decoded>> abandoned_;  // decodes of dropped loads, still running
  std::set<std::filesystem::path> failed_;       // never tried again
};

}  // namespace platform
