/*
 * Turns a frame the game has drawn into named boxes on the screen. Pieces of the Gui layer come
 * from the frame's draw calls, while things in the room come from the maze's cells and the
 * runtime's instances, shifted by the view's corner into the same coordinates. Apart from circles,
 * cells and racers, boxes are measured through DrawnPixels, which finds a sprite frame's opaque
 * pixels, keeps the result, and places it by scale and angle.
 */
#include "tests/leagues/first_view.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "common/colours.h"
#include "engine/named_fields.h"
#include "mazes/format/geometry.h"
#include "mazes/format/maze_graph.h"
#include "race/stage_title.h"
#include "racers/markers.h"
#include "racers/stage_kinds.h"

namespace leagues::testing {
namespace {

namespace geo = mazes::geometry;

bool isNumberBadge(const std::string& sprite) {
  for (int fase = 1; fase <= 10; ++fase)
    if (race::stageNumberSprite(fase) == sprite) return true;
  return false;
}

bool isGoalLabel(const std::string& sprite) {
  for (int goal : {1, 8})
    for (int idioma : {0, 1})
      if (race::goalLabel(goal, idioma) == sprite) return true;
  return false;
}

// The screen layer's pieces that cover the maze, by the sprites they draw.
const char* pieceOfSprite(const std::string& sprite) {
  if (sprite.starts_with("spr_Txt_")) return piece::kStageTitle;
  if (isNumberBadge(sprite)) return piece::kNumberBadge;
  if (sprite == "spr_Btn_Start") return piece::kStartButton;
  if (isGoalLabel(sprite)) return piece::kGoalLabel;
  if (sprite.starts_with("spr_HUD_")) return piece::kHeadUpDisplay;
  // A sprite without a name here is left out of screenPieces.
  return nullptr;
}

// The kinds the player must see, as the pieces name them.
struct DeviceKind {
  const char* kind;
  const char* name;
};
constexpr DeviceKind kDevices[] = {
    {racers::kMix.name, "a box"},
    {racers::kBlitz.name, "a police officer"},
    {racers::kPista.name, "a road crossing"},
    {racers::kCannon.name, "an elbow"},
    {racers::kA.name, "a teleport entrance"},
    {racers::kB.name, "the teleport exit"},
    {racers::ObjPainting::kKind, "a painting"},
    {racers::ObjBridgeDeck::kKind, "a bridge"},
    {racers::kMorte.name, "a death square"},
};
constexpr const char* kRespawnMarker = "spr_Reborn";

// Shifts without scaling: with the view at x 400, a room box starting at x 500 starts at 100 on
// the screen.
engine::Box onScreen(const engine::Box& r, const engine::ViewRect& view) {
  return {r.left - view.x, r.top - view.y, r.right - view.x, r.bottom - view.y};
}

engine::Box onScreen(const geo::Rect& r, const engine::ViewRect& view) {
  return onScreen(engine::Box{r.left, r.top, r.right, r.bottom}, view);
}

// The part `p` of a sprite frame drawn at (x, y), scaled and turned about the
// sprite's origin.
engine::Box placed(const engine::Sprite& s, const engine::Box& p, double x, double y, double xscale,
                   double yscale, double angle) {
  const double radians = angle * std::numbers::pi / 180, c = std::cos(radians),
               n = std::sin(radians);
  // Starts inside out, so the first corner sets all four sides. All four corners are visited
  // because after a turn or a negative scale any of them can be the outermost.
  engine::Box b{1e9, 1e9, -1e9, -1e9};
  for (double fx : {p.left, p.right})
    for (double fy : {p.top, p.bottom}) {
      // Measured from the origin, which therefore stays at (x, y) under any scale or turn. At 90
      // degrees an offset of (10, 0) lands at (x, y - 10).
      const double dx = (fx - s.xorigin) * xscale, dy = (fy - s.yorigin) * yscale;
      // Counter-clockwise on the screen, where y grows downward.
      const double px = x + dx * c + dy * n, py = y - dx * n + dy * c;
      b = {std::min(b.left, px), std::min(b.top, py), std::max(b.right, px),
           std::max(b.bottom, py)};
    }
  return b;
}

}  // namespace

engine::Box DrawnPixels::of(const std::string& sprite, int frame) {
  const auto key = std::pair{sprite, frame};
  if (auto it = known_.find(key); it != known_.end()) return it->second;
  engine::Box found;
  const engine::Sprite* s = sprites_.find(sprite);
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  Surface raw(s ? IMG_Load(s->image.c_str()) : nullptr, SDL_FreeSurface);
  // Whatever format the image has, the copy holds four bytes a pixel with alpha last, which the
  // loop below relies on. A failed load or conversion leaves this null and the box empty.
  Surface rgba(raw ? SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
               SDL_FreeSurface);
  if (rgba) {
    // The sides start crossed, so a frame with no opaque pixel keeps right at 0 and fails the test
    // after the loop.
    int left = s->width, top = s->height, right = 0, bottom = 0;
    // Frames lie side by side in one image: frame 2 of a sprite 32 wide starts at column 64. A
    // frame number out of range falls back to the nearest one.
    const int x0 = s->width * std::clamp(frame, 0, s->frames - 1);
    for (int y = 0; y < std::min(s->height, rgba->h); ++y)
      for (int x = 0; x < s->width && x0 + x < rgba->w; ++x) {
        // Rows are stepped by pitch, in bytes, since a surface may pad them beyond four bytes a
        // pixel.
        const auto* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + (x0 + x) * 4;
        if (px[3] == 0) continue;
        left = std::min(left, x), top = std::min(top, y);
        // Right and bottom are one past the last pixel, so a lone pixel at x 5 spans 5 to 6.
        right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
      }
    if (right > left) found = {double(left), double(top), double(right), double(bottom)};
  }
  // Empty results are kept too, so an image that failed to load is not tried again.
  known_.emplace(key, found);
  return found;
}

engine::Box DrawnPixels::drawnBy(const engine::DrawCall& d) {
  // A fractional frame is cut down to a whole one: 2.7 reads frame 2.
  return drawn(d.sprite, static_cast<int>(d.frame), d.x, d.y, d.xscale, d.yscale, d.angle);
}

engine::Box DrawnPixels::drawn(const std::string& sprite, int frame, double x, double y,
                               double xscale, double yscale, double angle) {
  const engine::Sprite* s = sprites_.find(sprite);
  const engine::Box p = of(sprite, frame);
  return s && !p.empty() ? placed(*s, p, x, y, xscale, yscale, angle) : engine::Box{};
}

std::vector<ScreenPiece> screenPieces(const app::Game& game, DrawnPixels& pixels) {
  std::vector<ScreenPiece> out;
  for (const engine::DrawCall& d : game.lastDraws()) {
    if (d.layer != engine::Layer::Gui) continue;
    if (d.type == engine::DrawCall::Type::Circle) {
      // Only the joystick draws circles there: its pad's rings and its knob.
      out.push_back({piece::kJoystickPad,
                     {d.x - d.radius, d.y - d.radius, d.x + d.radius, d.y + d.radius},
                     true});
      continue;
    }
    if (d.type != engine::DrawCall::Type::Sprite) continue;
    const char* name = pieceOfSprite(d.sprite);
    // Unnamed sprites get an empty box without their image being read, so one test drops them
    // along with named ones that paint nothing.
    const engine::Box drawn = name ? pixels.drawnBy(d) : engine::Box{};
    if (!drawn.empty()) out.push_back({name, drawn});
  }
  return out;
}

std::vector<SeenThing> thingsToSee(const engine::Runtime& rt, const mazes::Maze& m,
                                   DrawnPixels& pixels) {
  const engine::ViewRect& view = rt.view();
  std::vector<SeenThing> out;
  if (auto start = mazes::find(m, mazes::CellType::Start))
    out.push_back({"the start cell", onScreen(geo::cellRect(m, *start), view), true});
  // Racers are measured by their bbox, not by their pixels as the devices below are.
  for (const common::Colour& c : common::kColours)
    for (const engine::Instance* racer : rt.ofKind(rt.kindId(c.object)))
      out.push_back({"a racer at the start", onScreen(racer->bbox(), view), true});
  if (auto finish = mazes::find(m, mazes::CellType::Finish))
    out.push_back({"the finish", onScreen(geo::cellRect(m, *finish), view)});
  for (const DeviceKind& device : kDevices)
    for (const engine::Instance* i : rt.ofKind(rt.kindId(device.kind))) {
      // Uses the instance's present sprite, frame, scale and angle rather than a recorded draw
      // call.
      const engine::Box b = pixels.drawn(i->sprite, static_cast<int>(i->frame), i->x, i->y,
                                         i->xscale, i->yscale, i->angle);
      if (!b.empty()) out.push_back({device.name, onScreen(b, view)});
    }
  // The marker's place is held in fields of the kind, not in an instance of its own, so it is
  // looked for only when the room has at least one instance of that kind.
  if (!rt.ofKind(rt.kindId(racers::kPista.name)).empty()) {
    const engine::KindFields pista(rt, racers::kPista);
    const engine::Box b = pixels.drawn(kRespawnMarker, 0, pista.get(racers::kRespawnMarkerX.name),
                                       pista.get(racers::kRespawnMarkerY.name));
    if (!b.empty()) out.push_back({"the respawn marker", onScreen(b, view)});
  }
  return out;
}

}  // namespace leagues::testing
