#include "common/palette.h"
#include "common/stage_thumbnail.h"
#include "engine/runtime.h"
#include "frontend/maze_thumbnails.h"
#include "frontend/obj_select_fases.h"
#include "frontend/select_fases_layout.h"

namespace frontend {

using namespace select_layout;

namespace {

constexpr std::uint32_t kUntinted = 0xFFFFFF;

}  // namespace

void ObjSelectFases::draw() {
  engine::Draw& d = rt().draw();
  viewer.drawButton(d, helpColor);
  // Never set back: the stage rooms entered from here draw their texts
  // centred on their y.
  d.setHAlign(engine::HAlign::Center);
  d.setVAlign(engine::VAlign::Middle);
  const int p = page();
  drawColumnFrames(p);
  drawColumnContents(p);
  // A won race goes on through here to its next stage this very frame: the
  // race began loading its maze picture, and this frame must not let it go.
  if (gamb == kCommandNextStage) d.prepare(stageMazePicture(rt(), choice, counter(choice)));
  d.spriteExt("spr_Cursor", 0, kCursorX[columnOf(choice) - 1], 530, 0.25, 0.25, 0, kUntinted, 1);
  drawBackButton(d);
  drawNotice();
  if (viewer.isOpen()) viewer.drawOpen(d);
}

// Between the cursor and the page indicator, clear of the panels; the text
// stands right of the strip's warning sign.
void ObjSelectFases::drawNotice() {
  if (notice.empty()) return;
  engine::Draw& d = rt().draw();
  d.sprite("spr_Aviso", 0, 640, 605);
  d.textExt(660, 605, notice, 22, 680);
}

void ObjSelectFases::drawColumnFrames(int p) {
  engine::Draw& d = rt().draw();
  for (int column = 1; column <= kColumnsPerPage; ++column) {
    if (leagueAt(p, column) == 0) continue;
    const double x = kColumnX[column - 1];
    const double s = kStageArrowScale;
    d.sprite("spr_Mapa", 0, x, kPanelY);
    d.spriteExt("spr_Btn_SetaE", 0, x + kPreviousStageArrowDx, kPanelY, s, s, 0, kUntinted, 1);
    d.spriteExt("spr_Btn_SetaD", 0, x + kNextStageArrowDx, kPanelY, s, s, 0, kUntinted, 1);
  }
}

void ObjSelectFases::drawColumnContents(int p) {
  engine::Draw& d = rt().draw();
  d.spriteExt("spr_Page", p - 1, 640, 680, 1, 1, 0, common::palette::kBlack, 1);
  if (p > 1) d.spriteExt("spr_Btn_SetaE", 0, 550, 680, 0.2, 0.2, 0, kUntinted, 1);
  if (p < pageOf(kLeagueCount))
    d.spriteExt("spr_Btn_SetaD", 0, 730, 680, 0.2, 0.2, 0, kUntinted, 1);
  for (int column = 1; column <= kColumnsPerPage; ++column) {
    const int l = leagueAt(p, column);
    if (l == 0) continue;
    const double x = kColumnX[column - 1];
    const double centre = x + kPanelSize / 2;
    drawTitle(titles_[l - 1], centre);
    d.text(centre, 500, phases + std::to_string(counter(l)));
    drawThumbnail(l, x);
    if (!unlocked(l, counter(l))) {
      d.sprite("spr_Blocked", 0, x, kPanelY);
      continue;
    }
    // What a press on the panel enters: its maze picture, loaded while the
    // player looks, so that the stage's first frame does not stop for it.
    if (rt().roomExists(stageRoom(l, counter(l)))) d.prepare(stageMazePicture(rt(), l, counter(l)));
  }
}

// The title images stand on their left edge, as the stage rooms' head-up
// display places them; here each is centred on its column instead, so that
// long titles do not run into the next column.
void ObjSelectFases::drawTitle(const std::string& title, double centre) {
  const engine::Sprite* sprite = rt().sprites().find(title);
  const double shift = sprite ? sprite->xorigin - sprite->width / 2.0 : 0;
  rt().draw().sprite(title, 0, centre + shift, 120);
}

// Centred in the panel on whole pixels, as made at build time: at most the
// panel's inner area. A stage whose room or thumbnail is not in this build
// shows the placeholder, so the screen never draws a sprite that is not there.
void ObjSelectFases::drawThumbnail(int league, double x) {
  const int n = counter(league);
  const std::string room = stageRoom(league, n);
  const std::string name = common::thumbnailSprite(room);
  const engine::Sprite* sprite = rt().roomExists(room) ? rt().sprites().find(name) : nullptr;
  if (!sprite) {
    rt().draw().sprite(kThumbnailPlaceholder, 0, x, kPanelTop + kPanelSize);
    return;
  }
  const PanelPlace at = thumbnailPlace(x, sprite->width, sprite->height);
  rt().draw().sprite(name, 0, at.x + sprite->xorigin, at.y + sprite->yorigin);
}

}  // namespace frontend
