/*
 * Draws one shape, described by a JSON object, with cairo. paintShape looks for the key that names
 * the shape and reads the geometry from its array. It then either builds a path for fillAndStroke
 * or paints with a source of the shape's own. The keys are tested in a fixed order, so an
 * operation with both "rect" and "circle" draws only the rectangle. Missing or mistyped values
 * throw.
 */
#include "shape_painter.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "colour.h"

namespace tools {
namespace {

using nlohmann::json;

void setSource(cairo_t* cr, const Colour& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// at throws when the array is too short and get when the entry is not a number, so a malformed
// operation fails instead of drawing something else.
double number(const json& array, std::size_t i) {
  return array.at(i).get<double>();
}

// Fills and strokes the current path as the operation asks; a shape with
// neither is filled black, so that a forgotten colour is seen, not lost.
void fillAndStroke(cairo_t* cr, const json& op) {
  const bool fill = op.contains("fill"), stroke = op.contains("stroke");
  if (fill || !stroke) {
    setSource(cr, parseColour(op.value("fill", std::string("#000000"))));
    // cairo_fill clears the path, so it is preserved when a stroke follows. The stroke comes
    // second and its inner half covers the edge of the fill.
    stroke ? cairo_fill_preserve(cr) : cairo_fill(cr);
  }
  if (stroke) {
    setSource(cr, parseColour(op["stroke"].get<std::string>()));
    cairo_set_line_width(cr, op.value("width", 1.0));
    cairo_stroke(cr);
  }
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: a 40 by 10 box with radius 8 gets 5 and so has
  // round ends. Zero or less gives square corners.
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Starts clear of any earlier point. The arcs run from the top right corner through bottom right
  // and bottom left to top left, and cairo joins each to the next with a straight line, which
  // makes the sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ball(cairo_t* cr, const json& op) {
  const json& at = op.at("ball");
  const double cx = number(at, 0), cy = number(at, 1), r = number(at, 2);
  const Colour c = parseColour(op.at("colour").get<std::string>());
  // Lit from the upper left: lighter there, darker toward the far rim.
  cairo_pattern_t* shade =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  // Moves each channel the share t of the way toward white (1) or black (0) and keeps alpha: with
  // t at 0.45, a channel of 0.2 becomes 0.56 or 0.11.
  auto mix = [&](double t, double toward) {
    return Colour{c.r + (toward - c.r) * t, c.g + (toward - c.g) * t, c.b + (toward - c.b) * t,
                  c.a};
  };
  const Colour light = mix(0.45, 1), dark = mix(0.45, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0, light.r, light.g, light.b, light.a);
  cairo_pattern_add_color_stop_rgba(shade, 0.55, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(shade, 1, dark.r, dark.g, dark.b, dark.a);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only the one taken at
  // creation.
  cairo_pattern_destroy(shade);

  // The highlight is a unit circle scaled into an ellipse; for radius 10 its half axes are 3.8 and
  // 2.4. Cairo transforms points as they are added, so the path keeps its shape after the restore.
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.35, cy - r * 0.45);
  cairo_scale(cr, r * 0.38, r * 0.24);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55 * c.a);
  cairo_fill(cr);
}

void arrow(cairo_t* cr, const json& op) {
  const json& at = op.at("arrow");
  // The third number is the full size; s is half of it, so the arrow reaches s to each side of its
  // centre.
  const double cx = number(at, 0), cy = number(at, 1), s = number(at, 2) / 2;
  const std::string dir = op.value("dir", "right");
  // Cairo's y axis points down, so a positive angle turns clockwise and a quarter turn points the
  // arrow down.
  double angle = 0;
  if (dir == "down")
    angle = M_PI / 2;
  else if (dir == "left")
    angle = M_PI;
  else if (dir == "up")
    angle = -M_PI / 2;
  else if (dir != "right")
    throw std::invalid_argument("arrow dir must be left, right, up or down");
  // An arrow pointing right in a square of side 2s, turned to its direction.
  const double shape[][2] = {{-s, -s * 0.3}, {0, -s * 0.3}, {0, -s},      {s, 0},
                             {0, s},         {0, s * 0.3},  {-s, s * 0.3}};
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, shape[0][0], shape[0][1]);
  for (const auto& p : shape) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  // The turned path outlives the restore, and the fill then runs with the caller's transform.
  cairo_restore(cr);
  setSource(cr, parseColour(op.value("fill", std::string("#000000"))));
  cairo_fill(cr);
}

void gradient(cairo_t* cr, const json& op) {
  const json& at = op.at("gradient");
  const double x = number(at, 0), y = number(at, 1), w = number(at, 2), h = number(at, 3);
  const bool vertical = op.value("vertical", true);
  const Colour from = parseColour(op.at("from").get<std::string>());
  const Colour to = parseColour(op.at("to").get<std::string>());
  // Both ends share one coordinate, so the colour changes only down the box, or only across it.
  cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(x, y, x, y + h)
                                : cairo_pattern_create_linear(x, y, x + w, y);
  cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

bool paintShape(cairo_t* cr, const json& op) {
  // Text leaves a current point behind; a shape must not join a line to it.
  cairo_new_path(cr);
  if (op.contains("rect")) {
    const json& r = op["rect"];
    roundedRect(cr, number(r, 0), number(r, 1), number(r, 2), number(r, 3),
                op.value("radius", 0.0));
    fillAndStroke(cr, op);
  } else if (op.contains("circle")) {
    const json& c = op["circle"];
    cairo_arc(cr, number(c, 0), number(c, 1), number(c, 2), 0, 2 * M_PI);
    fillAndStroke(cr, op);
  } else if (op.contains("line")) {
    const json& l = op["line"];
    cairo_move_to(cr, number(l, 0), number(l, 1));
    cairo_line_to(cr, number(l, 2), number(l, 3));
    // A line has no area, so it is stroked even when no "stroke" colour is given; fillAndStroke
    // would only fill it and show nothing.
    setSource(cr, parseColour(op.value("stroke", std::string("#000000"))));
    cairo_set_line_width(cr, op.value("width", 1.0));
    cairo_stroke(cr);
  } else if (op.contains("polygon")) {
    const json& points = op["polygon"];
    if (!points.is_array() || points.size() < 3)
      throw std::invalid_argument("a polygon needs three points or more");
    cairo_move_to(cr, number(points[0], 0), number(points[0], 1));
    for (const json& p : points) cairo_line_to(cr, number(p, 0), number(p, 1));
    cairo_close_path(cr);
    fillAndStroke(cr, op);
  } else if (op.contains("ball")) {
    ball(cr, op);
  } else if (op.contains("arrow")) {
    arrow(cr, op);
  } else if (op.contains("gradient")) {
    gradient(cr, op);
  } else {
    // No known shape key: nothing is painted, though the current path has been cleared.
    return false;
  }
  return true;
}

}  // namespace tools
