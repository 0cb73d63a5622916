// Renders the picture of each stage maze from its .maze file, so that the
// walls a racer meets and the walls a player sees are the same boxes.
//
//   maze_pictures OUTPUT_FOLDER MAZE...
//
// writes OUTPUT_FOLDER/<picture>.png for each maze file that has a picture
// (once, however many rooms the file builds), the selection screen's
// thumbnail of each of its rooms, made from that picture at the file's
// `thumbnail` scale (spr_Thumb_<room>.png), and OUTPUT_FOLDER/mazes.json, the
// runtime manifest of them all (a picture's origin at its bottom-left corner:
// the league object draws it at (0, room height); a thumbnail's at its
// top-left corner, so that the screen places it on whole pixels).

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "common/stage_thumbnail.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze_loader.h"
#include "mazes/format/walls.h"
#include "mazes/pictures/rgba_image.h"
#include "mazes/pictures/thumbnail.h"

namespace {

namespace geo = mazes::geometry;
using mazes::CellRef;
using mazes::Maze;

struct Colour {
  double r, g, b;
};
constexpr Colour kFloor{0.91, 0.87, 0.77};
constexpr Colour kFloorLine{0.85, 0.80, 0.68};
constexpr Colour kWall{0.18, 0.37, 0.24};
constexpr Colour kWallEdge{0.10, 0.22, 0.14};
constexpr Colour kStart{0.98, 0.95, 0.86};

void fill(cairo_t* cr, const geo::Rect& r, Colour c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
  cairo_fill(cr);
}

void line(cairo_t* cr, double x1, double y1, double x2, double y2, Colour c, double width) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

// The edge where floor meets wall, drawn on the wall's side of the line.
void edges(cairo_t* cr, const Maze& m) {
  const double w = 3;
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c) {
      if (!m.at(c, r)) continue;
      geo::Rect cell = geo::cellRect(m, {c, r});
      const auto& open = m.at(c, r)->open;
      if (!open[3])
        line(cr, cell.left - w, cell.top - w / 2, cell.right + w, cell.top - w / 2, kWallEdge, w);
      if (!open[1])
        line(cr, cell.left - w, cell.bottom + w / 2, cell.right + w, cell.bottom + w / 2, kWallEdge,
             w);
      if (!open[2])
        line(cr, cell.left - w / 2, cell.top - w, cell.left - w / 2, cell.bottom + w, kWallEdge, w);
      if (!open[4])
        line(cr, cell.right + w / 2, cell.top - w, cell.right + w / 2, cell.bottom + w, kWallEdge,
             w);
      if (open[4]) {
        geo::Rect l = geo::linkRect(m, {c, r}, 4);
        line(cr, l.left, l.top - w / 2, l.right, l.top - w / 2, kWallEdge, w);
        line(cr, l.left, l.bottom + w / 2, l.right, l.bottom + w / 2, kWallEdge, w);
      }
      if (open[1]) {
        geo::Rect l = geo::linkRect(m, {c, r}, 1);
        line(cr, l.left - w / 2, l.top, l.left - w / 2, l.bottom, kWallEdge, w);
        line(cr, l.right + w / 2, l.top, l.right + w / 2, l.bottom, kWallEdge, w);
      }
    }
}

// Faint tiles on the floor, so that speed reads at a glance.
void tiles(cairo_t* cr, const Maze& m) {
  for (const geo::Rect& f : mazes::corridors(m)) {
    for (double x = f.left + 24; x < f.right; x += 24)
      line(cr, x, f.top, x, f.bottom, kFloorLine, 1);
    for (double y = f.top + 24; y < f.bottom; y += 24)
      line(cr, f.left, y, f.right, y, kFloorLine, 1);
  }
}

void render(const Maze& m, const std::filesystem::path& png) {
  const int width = static_cast<int>(geo::mazeWidth(m)),
            height = static_cast<int>(geo::mazeHeight(m));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  for (const geo::Rect& f : mazes::corridors(m)) fill(cr, f, kFloor);
  tiles(cr, m);
  if (auto s = mazes::find(m, mazes::CellType::Start)) fill(cr, geo::cellRect(m, *s), kStart);
  for (const geo::Rect& w : mazes::walls(m)) fill(cr, w, kWall);
  edges(cr, m);
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(png.string() + ": " + cairo_status_to_string(status));
}

std::string entry(const std::string& name, int w, int h, int originY) {
  return "  \"" + name + "\": {\"size\": [" + std::to_string(w) + ", " + std::to_string(h) +
         "], \"origin\": [0, " + std::to_string(originY) + "], \"box\": [0, 0, " +
         std::to_string(w) + ", " + std::to_string(h) +
         "], \"frames\": 1, \"speed\": 0, \"image\": \"" + name + ".png\"}";
}

// Each room's thumbnail, from the picture as its file holds it.
void thumbnails(const Maze& m, const std::filesystem::path& out,
                std::map<std::string, std::string>& entries) {
  if (m.thumbnailScale <= 0) return;
  const mazes::pictures::RgbaImage picture = mazes::pictures::readPng(out / (m.picture + ".png"));
  for (const std::string& room : mazes::roomNames(m)) {
    const std::string name = common::thumbnailSprite(room);
    const mazes::pictures::RgbaImage thumbnail =
        mazes::pictures::makeThumbnail(picture, m.thumbnailScale);
    mazes::pictures::writePng(thumbnail, out / (name + ".png"));
    entries[name] = entry(name, thumbnail.width, thumbnail.height, 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: maze_pictures OUTPUT_FOLDER MAZE...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::map<std::string, std::string> entries;
  try {
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
      Maze m = mazes::readMazeFile(argv[i]);
      if (m.picture.empty()) continue;
      if (entries.count(m.picture))
        throw std::runtime_error(std::string(argv[i]) + ": picture " + m.picture + " drawn twice");
      render(m, out / (m.picture + ".png"));
      const int w = static_cast<int>(geo::mazeWidth(m)), h = static_cast<int>(geo::mazeHeight(m));
      entries[m.picture] = entry(m.picture, w, h, h);
      thumbnails(m, out, entries);
    }
    std::ofstream manifest(out / "mazes.json");
    manifest << "{\n";
    for (auto it = entries.begin(); it != entries.end(); ++it)
      manifest << it->second << (std::next(it) == entries.end() ? "\n" : ",\n");
    manifest << "}\n";
    if (!manifest) throw std::runtime_error((out / "mazes.json").string() + ": cannot be written");
  } catch (const std::exception& e) {
    std::cerr << "maze_pictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
