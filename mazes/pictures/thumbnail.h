#pragma once

#include "mazes/pictures/rgba_image.h"

namespace mazes::pictures {

// A stage's thumbnail for the selection screen, made from its maze picture at
// `scale` of its size, or smaller where the panel would not hold that (see
// common/stage_thumbnail.h).
RgbaImage makeThumbnail(const RgbaImage& picture, double scale);

}  // namespace mazes::pictures
