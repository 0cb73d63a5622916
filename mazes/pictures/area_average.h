#pragma once

#include "mazes/pictures/rgba_image.h"

namespace mazes::pictures {

// The image at another size, each pixel the average of the part of the image
// it covers, weighted by how much of each pixel it covers and by its alpha:
// shrunk this way, a corridor a tenth of a pixel wide still shows as a faint
// line, where sampling would skip it.
RgbaImage areaAverage(const RgbaImage& image, int width, int height);

}  // namespace mazes::pictures
