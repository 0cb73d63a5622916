/*
 * Resizes an image by exact coverage in two passes, across and then down, with the weights of each
 * axis worked out once by sharesOf(). Colours are multiplied by alpha before averaging and divided
 * by it at the end, so transparent pixels do not tint their neighbours. Sums stay doubles between
 * the passes and are rounded only into the final bytes.
 */
#include "mazes/pictures/area_average.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace mazes::pictures {
namespace {

struct Share {
  int from = 0;                // the first source pixel
  std::vector<double> weight;  // of it and the ones after it, summing to 1
};

// For each of `to` pixels along an axis, the source pixels under it.
std::vector<Share> sharesOf(int from, int to) {
  // From 5 pixels to 2 the step is 2.5: the first takes pixels 0, 1, 2 at 0.4, 0.4, 0.2, the
  // second pixels 2, 3, 4 at 0.2, 0.4, 0.4.
  std::vector<Share> shares(std::size_t(to), Share{});
  const double step = double(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step, end = (i + 1) * step;
    Share& s = shares[std::size_t(i)];
    s.from = int(std::floor(begin));
    // Rounding may put the last end just past `from`; the first bound keeps the index inside the
    // source.
    for (int p = s.from; p < from && p < end; ++p)
      s.weight.push_back((std::min(end, p + 1.0) - std::max(begin, double(p))) / step);
  }
  return shares;
}

using Premultiplied = std::array<double, 4>;  // red, green, blue by alpha; alpha

Premultiplied premultiplied(const std::uint8_t* p) {
  const double a = p[3] / 255.0;
  return {p[0] * a, p[1] * a, p[2] * a, double(p[3])};
}

std::uint8_t byte(double v) {
  // Clamped before narrowing, since 256 would wrap to 0.
  return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

RgbaImage areaAverage(const RgbaImage& image, int width, int height) {
  // Checked first because sharesOf() divides by the target size.
  if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0)
    throw std::invalid_argument("an image has at least one pixel");
  const std::vector<Share> across = sharesOf(image.width, width);
  const std::vector<Share> down = sharesOf(image.height, height);
  // Each source row shrunk across, then the rows shrunk down.
  std::vector<Premultiplied> rows(std::size_t(image.height) * width);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < width; ++x) {
      const Share& s = across[std::size_t(x)];
      Premultiplied sum{};
      for (std::size_t k = 0; k < s.weight.size(); ++k) {
        const Premultiplied p =
            premultiplied(&image.bytes[(std::size_t(y) * image.width + s.from + k) * 4]);
        for (int c = 0; c < 4; ++c) sum[c] += p[c] * s.weight[k];
      }
      rows[std::size_t(y) * width + x] = sum;
    }
  RgbaImage out{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Share& s = down[std::size_t(y)];
      Premultiplied sum{};
      for (std::size_t k = 0; k < s.weight.size(); ++k)
        for (int c = 0; c < 4; ++c) sum[c] += rows[(s.from + k) * width + x][c] * s.weight[k];
      std::uint8_t* o = &out.bytes[(std::size_t(y) * width + x) * 4];
      const double a = sum[3] / 255.0;
      // Opaque red averaged equally with a fully transparent pixel sums to 127.5 red and 127.5
      // alpha; dividing by 0.5 restores red 255, and alpha rounds to 128. With no alpha at all the
      // colour becomes 0 instead of a division by zero.
      for (int c = 0; c < 3; ++c) o[c] = byte(a > 0 ? sum[c] / a : 0);
      o[3] = byte(sum[3]);
    }
  return out;
}

}  // namespace mazes::pictures
