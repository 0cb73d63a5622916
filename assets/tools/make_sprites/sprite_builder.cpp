/*
 * Turns one sprite's JSON source into a PNG sheet and the JSON entry that describes it. The size
 * fixes a cell, the frame count fixes a grid of cells, and each frame is painted into its own cell
 * of one cairo surface. The PNG is written only once every frame is painted and cairo reports no
 * error.
 */
#include "sprite_builder.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "shape_painter.h"

namespace tools {
namespace {

using nlohmann::json;

// Returns a reference into `source`, which must outlive it. `frames` wins when both keys are
// present; `draw` is itself the operation list of a single frame, and paintFrame checks its type.
const json& framesOf(const json& source) {
  if (source.contains("frames")) {
    const json& frames = source["frames"];
    if (!frames.is_array() || frames.empty())
      throw std::invalid_argument("frames must be a list of frames, each a list of operations");
    return frames;
  }
  if (source.contains("draw")) return source["draw"];
  throw std::invalid_argument("neither frames nor draw is given");
}

void paintFrame(cairo_t* cr, const json& operations, const TextPainter& text) {
  if (!operations.is_array()) throw std::invalid_argument("a frame must be a list of operations");
  for (const json& op : operations) {
    if (!op.is_object()) throw std::invalid_argument("an operation must be an object");
    if (paintShape(cr, op)) continue;
    if (!op.contains("text")) throw std::invalid_argument("unknown operation " + op.dump());
    text.paint(cr, op);
  }
}

}  // namespace

// Frames stand side by side, in rows no wider than this: a texture wider than
// the graphics card allows (16384 pixels on many, 8192 on some) would not
// load at all.
constexpr int kWidestStrip = 8192;

json buildSprite(const std::string& name, const json& source, const std::filesystem::path& folder,
                 const TextPainter& text) {
  if (!source.is_object()) throw std::invalid_argument("a sprite must be an object");
  const int width = source.at("size").at(0).get<int>();
  const int height = source.at("size").at(1).get<int>();
  if (width <= 0 || height <= 0) throw std::invalid_argument("size must be positive");
  const json origin = source.value("origin", json::array({0, 0}));
  const json box = source.value("box", json::array({0, 0, width, height}));
  if (!box.is_array() || box.size() != 4)
    throw std::invalid_argument("box must be [left, top, right, bottom]");

  const bool oneFrame = !source.contains("frames");
  const json& frames = framesOf(source);
  // In the `draw` form the size of `frames` would count operations, not frames. The count is at
  // least 1, which std::clamp needs for its upper bound.
  const int count = oneFrame ? 1 : int(frames.size());
  // As few rows as the width allows, as evenly filled as they can be.
  const int widest = std::clamp(kWidestStrip / width, 1, count);
  // Both divisions round up. Ten frames 1000 wide: widest is 8, rows 17 / 8 = 2, columns 11 / 2 =
  // 5, so two rows of five rather than eight and two.
  const int rows = (count + widest - 1) / widest;
  const int columns = (count + rows - 1) / rows;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * columns, height * rows),
      cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  for (int i = 0; i < count; ++i) {
    cairo_save(cr.get());
    cairo_translate(cr.get(), double(i % columns) * width, double(i / columns) * height);
    cairo_rectangle(cr.get(), 0, 0, width, height);
    // Keeps a frame's drawing out of the neighbouring cells; cairo_restore lifts both clip and
    // shift before the next frame.
    cairo_clip(cr.get());
    try {
      paintFrame(cr.get(), oneFrame ? frames : frames[i], text);
    } catch (const std::exception& e) {
      throw std::invalid_argument("frame " + std::to_string(i) + ": " + e.what());
    }
    cairo_restore(cr.get());
  }
  // Cairo errors stick to the context, including one from creating the surface, so a single check
  // covers all the drawing.
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(cairo_status_to_string(cairo_status(cr.get())));

  const std::string image = name + ".png";
  const std::filesystem::path file = folder / image;
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(file.string() + ": cannot be written");
  // The row count follows from the entry: 10 frames in 5 columns make 2 rows.
  return {
      {"size", {width, height}},
      {"origin", {origin.at(0).get<double>(), origin.at(1).get<double>()}},
      {"box",
       {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(), box[3].get<double>()}},
      {"speed", source.value("speed", 1.0)},
      {"frames", count},
      {"columns", columns},
      {"image", image}};
}

}  // namespace tools
