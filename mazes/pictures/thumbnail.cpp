/*
 * Takes the size from the shared thumbnail rule and has areaAverage() bring the picture to it.
 */
#include "mazes/pictures/thumbnail.h"

#include "common/stage_thumbnail.h"
#include "mazes/pictures/area_average.h"

namespace mazes::pictures {

RgbaImage makeThumbnail(const RgbaImage& picture, double scale) {
  const common::ThumbnailSize size = common::thumbnailSize(picture.width, picture.height, scale);
  return areaAverage(picture, size.width, size.height);
}

}  // namespace mazes::pictures
