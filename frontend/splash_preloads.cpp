#include "frontend/splash_preloads.h"

#include <set>

#include "engine/runtime.h"
#include "frontend/maze_thumbnails.h"

namespace frontend {
namespace {

double pixelsOf(const engine::Sprite& s) {
  return double(s.width) * s.frames * s.height;
}

}  // namespace

std::vector<Preload> splashPreloads(const engine::SpriteLibrary& sprites,
                                    const std::array<int, kLeagueCount>& counters,
                                    int firstLeague) {
  std::vector<Preload> preloads;
  std::set<std::filesystem::path> images;
  auto add = [&](const engine::Sprite& s) {
    if (images.insert(s.image).second) preloads.push_back({s.name, pixelsOf(s)});
  };
  // The first page's leagues first, then the other pages in order.
  std::vector<int> leagues;
  for (int column = 1; column <= kColumnsPerPage; ++column)
    if (const int l = leagueAt(pageOf(firstLeague), column)) leagues.push_back(l);
  for (const League& l : kLeagues)
    if (pageOf(l.number) != pageOf(firstLeague)) leagues.push_back(l.number);
  for (int l : leagues)
    if (const engine::Sprite* s = sprites.find(mazeThumbnail(l, counters[l - 1]))) add(*s);

  for (const auto& [name, sprite] : sprites.all())
    if (pixelsOf(sprite) <= engine::kGuiWidth * engine::kGuiHeight) add(sprite);
  return preloads;
}

}  // namespace frontend
