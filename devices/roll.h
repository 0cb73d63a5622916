#pragma once

namespace engine {
class Random;
}

namespace devices {

// A fresh roll from 1 to 100: reseeded first, so that racers rolled in one
// frame get rolls of their own.
int rollPercent(engine::Random& random);

}  // namespace devices
