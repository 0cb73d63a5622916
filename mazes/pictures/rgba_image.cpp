/*
 * Moves pictures between PNG files and RgbaImage through libpng's simplified interface, using the
 * same RGBA format both ways.
 */
#include "mazes/pictures/rgba_image.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace mazes::pictures {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const png_image& image) {
  throw std::runtime_error(file.string() + ": " + image.message);
}

}  // namespace

RgbaImage readPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) fail(file, image);
  // Set before the size is computed, as PNG_IMAGE_SIZE depends on it; libpng converts other pixel
  // formats to it.
  image.format = PNG_FORMAT_RGBA;
  RgbaImage out;
  out.width = int(image.width);
  out.height = int(image.height);
  out.bytes.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) {
    // The message is an array inside the struct, so fail() can still read it after this.
    png_image_free(&image);
    fail(file, image);
  }
  return out;
}

void writePng(const RgbaImage& picture, const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(picture.width);
  image.height = png_uint_32(picture.height);
  image.format = PNG_FORMAT_RGBA;
  // A stride of 0 means packed rows, so bytes must hold width * height * 4 values.
  if (!png_image_write_to_file(&image, file.c_str(), 0, picture.bytes.data(), 0, nullptr))
    fail(file, image);
}

}  // namespace mazes::pictures
