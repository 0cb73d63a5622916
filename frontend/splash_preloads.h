#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/sprites.h"
#include "frontend/leagues.h"

namespace frontend {

// What the splash loads while it shows, so that the screens and stages after
// it draw their first frames without stopping to load their images: the maze
// pictures the selection screen shows first (each league's stage as the
// progress stands, which is also the stage it enters), then every image of at
// most a screen's pixels. Larger images, the other maze pictures and the help
// pages' animation strips, are too many to hold at once and load when drawn.
// `counters` holds each league's stage, by league 1 to 8; `firstLeague`, the
// league whose page opens first. Each image once.
struct Preload {
  std::string sprite;
  double pixels = 0;  // of its image, all frames
};
std::vector<Preload> splashPreloads(const engine::SpriteLibrary& sprites,
                                    const std::array<int, kLeagueCount>& counters, int firstLeague);

}  // namespace frontend
