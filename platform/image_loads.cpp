/*
 * Turns image files into textures in steps spread over frames. want queues a file; advance, given
 * a time share, starts a decode on another thread, collects it when ready and uploads its rows in
 * bands, while finish runs the same steps at once and waits. A Load owns its surface and texture
 * until the finished texture is handed to the caller, and release gives back whatever is left. The
 * list of loads is touched by the calling thread alone; the decoding thread works on its own
 * copies.
 */
#include "platform/image_loads.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/image_header.h"

namespace platform {
namespace {

// A band of rows made into the texture at once: about a megabyte.
constexpr int kBandBytes = 1 << 20;

// Polls without waiting. The future must still be valid, so callers check decodeDone first:
// collect empties it.
template <class T>
bool ready(const std::future<T>& f) {
  return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

ImageLoads::ImageLoads(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  // Surfaces and textures share this one format, so that uploading copies rows without converting
  // them.
  format_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0
                ? info.texture_formats[0]
                : Uint32(SDL_PIXELFORMAT_ARGB8888);
  // Loaded once here, so that decodes on other threads find the decoder ready.
  IMG_Init(IMG_INIT_PNG);
}

ImageLoads::~ImageLoads() {
  // Must run before the next loop: release moves decodes still running into abandoned_, where
  // get() waits for them and their surfaces are freed.
  for (Load& load : loads_) release(load);
  for (std::future<Decoded>& f : abandoned_)
    if (SDL_Surface* s = f.get().surface) SDL_FreeSurface(s);
}

// On a thread of its own: nothing here touches the renderer.
ImageLoads::Decoded ImageLoads::decode(const std::filesystem::path& file, Uint32 format) {
  Decoded out;
  if (oversizedImage(file)) return out;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return out;
  // An image of 128 by 128 gets an opacity map, one of 127 by 128 does not. The map is read from
  // the surface as loaded, before its conversion.
  if (long(loaded->w) * loaded->h >= kLeastHidingPixels)
    out.opaque = std::make_unique<OpaqueImage>(loaded);
  out.surface = SDL_ConvertSurfaceFormat(loaded, format, 0);
  SDL_FreeSurface(loaded);
  return out;
}

// Only queues the file. Repeats and files that failed before are ignored, so the list holds one
// load per file.
void ImageLoads::want(const std::filesystem::path& file) {
  if (has(file) || failed_.count(file)) return;
  loads_.emplace_back();
  loads_.back().file = file;
}

bool ImageLoads::has(const std::filesystem::path& file) const {
  return std::any_of(loads_.begin(), loads_.end(), [&](const Load& l) { return l.file == file; });
}

std::list<ImageLoads::Load>::iterator ImageLoads::find(const std::filesystem::path& file) {
  return std::find_if(loads_.begin(), loads_.end(), [&](const Load& l) { return l.file == file; });
}

// One load at a time, from its decode to its last band, so that no more than
// one decoded picture waits in memory beside the textures.
bool ImageLoads::busy() const {
  return std::any_of(loads_.begin(), loads_.end(), [](const Load& l) { return l.started; });
}

void ImageLoads::start(Load& load) {
  // std::async copies the path and format, so the Load may be erased while its decode still runs.
  load.decoding = std::async(std::launch::async, decode, load.file, format_);
  load.started = true;
}

// Waits if the decode is still running, which finish relies on. It may run once per load, because
// get() empties the future.
void ImageLoads::collect(Load& load) {
  load.decoded = load.decoding.get();
  load.decodeDone = true;
}

ImageLoads::Upload ImageLoads::upload(Load& load,
                                      std::optional<std::chrono::steady_clock::time_point> until) {
  SDL_Surface* s = load.decoded.surface;
  if (!s) return Upload::Failed;
  if (!load.texture) {
    load.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!load.texture) return Upload::Failed;
    SDL_SetTextureBlendMode(load.texture, SDL_BLENDMODE_BLEND);
  }
  // With a pitch of 4000 bytes a band is 262 rows, so 600 rows go up as 262, 262 and 76. A row
  // longer than a band still goes up whole.
  const int band = std::max(1, kBandBytes / std::max(s->pitch, 1));
  while (load.rows < s->h) {
    // The time is checked between bands, so a call can overrun by about one band; load.rows lets
    // the next call go on from there.
    if (until && std::chrono::steady_clock::now() >= *until) return Upload::Paused;
    const SDL_Rect rows{0, load.rows, s->w, std::min(band, s->h - load.rows)};
    SDL_UpdateTexture(load.texture, &rows,
                      static_cast<const Uint8*>(s->pixels) + std::size_t(load.rows) * s->pitch,
                      s->pitch);
    load.rows += rows.h;
  }
  return Upload::Done;
}

void ImageLoads::release(Load& load) {
  // Destroying the future of a running std::async would block until the decode ends, so it is kept
  // for advance or the destructor to clear.
  if (load.started && !load.decodeDone) abandoned_.push_back(std::move(load.decoding));
  if (load.decoded.surface) SDL_FreeSurface(load.decoded.surface);
  load.decoded.surface = nullptr;
  if (load.texture) SDL_DestroyTexture(load.texture);
  load.texture = nullptr;
}

std::optional<LoadedImage> ImageLoads::finish(const std::filesystem::path& file) {
  auto it = find(file);
  if (it == loads_.end()) return std::nullopt;
  Load& load = *it;
  // Starts without asking busy(), since the caller needs this image now, even if another is being
  // decoded.
  if (!load.started) start(load);
  if (!load.decodeDone) collect(load);
  std::optional<LoadedImage> out;
  if (upload(load, std::nullopt) == Upload::Done) {
    out = LoadedImage{load.texture, std::move(load.decoded.opaque)};
    // The caller owns the texture from here; left set, release would destroy it.
    load.texture = nullptr;
  } else {
    failed_.insert(load.file);
  }
  release(load);
  loads_.erase(it);
  return out;
}

std::vector<std::pair<std::filesystem::path, LoadedImage>> ImageLoads::advance(
    const std::set<std::filesystem::path>& wanted, std::chrono::microseconds share) {
  const auto until = std::chrono::steady_clock::now() + share;
  std::erase_if(abandoned_, [](std::future<Decoded>& f) {
    if (!ready(f)) return false;
    if (SDL_Surface* s = f.get().surface) SDL_FreeSurface(s);
    return true;
  });
  // Unwanted loads go before any is started, so that a dropped one no longer counts as busy and
  // the next can begin in this same call.
  for (auto it = loads_.begin(); it != loads_.end();)
    if (wanted.count(it->file)) {
      ++it;
    } else {
      release(*it);
      it = loads_.erase(it);
    }
  std::vector<std::pair<std::filesystem::path, LoadedImage>> done;
  for (auto it = loads_.begin(); it != loads_.end();) {
    Load& load = *it;
    if (!load.started && !busy()) start(load);
    if (load.started && !load.decodeDone && ready(load.decoding)) collect(load);
    // Paused also stands for a decode that is not ready and for a share already used up; the load
    // then stays in the list.
    const Upload state = load.decodeDone && std::chrono::steady_clock::now() < until
                             ? upload(load, until)
                             : Upload::Paused;
    if (state == Upload::Paused) {
      ++it;
      continue;
    }
    if (state == Upload::Done) {
      done.emplace_back(load.file, LoadedImage{load.texture, std::move(load.decoded.opaque)});
      load.texture = nullptr;
    } else {
      failed_.insert(load.file);  // the draw that wants it loads it itself and says why
    }
    release(load);
    it = loads_.erase(it);
  }
  return done;
}

}  // namespace platform
