/*
 * Advances the game by one frame and records what was drawn. Each phase walks the instances in
 * creation order and leaves state for the next: the move phase refreshes the boxes that the grid
 * collisions read, and the view is placed after collisions so that drawing uses final positions.
 * Handlers may ask for another room at any point, but the request is acted on only in the last
 * phase.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/motion.h"
#include "engine/runtime.h"

namespace engine {

bool Runtime::runFrame() {
  if (ended_) return false;
  if (!started_) throw std::logic_error("runFrame before start");
  ++frame_;
  audio_.frame_ = frame_;
  double measured = platform_.clock.tick();
  frameMicros_ = options_.fixedFrameMicros.value_or(measured);
  platform_.audio.advance(frameMicros_);

  inputPhase();
  stepPhase();
  movePhase();
  collisionPhase();
  updateView();
  drawPhase();
  // Set after all the handlers have run, so closing the window overrides a room change or restart
  // requested in this frame.
  if (closeRequested_) request_ = Request::End;
  roomRequestPhase();
  return !ended_;
}

void Runtime::inputPhase() {
  input_.frame_ = platform_.events.poll(frame_);
  const InputFrame& in = input_.frame_;
  // The view has not been updated yet this frame, so a pointer at 100 with the view at 500 gives
  // room position 600, whatever moves later.
  input_.roomX_ = in.guiX + view_.x;
  input_.roomY_ = in.guiY + view_.y;
  closeRequested_ = in.closeRequested;

  for (Key key : in.pressed) dispatchKey(key);
  if (in.leftPressed) {
    // Boxes are tested as the loop reaches them, so an earlier handler that moves an instance can
    // change whether it is hit.
    for (Instance* inst : order_)
      if (inst->bbox().contains(input_.roomX_, input_.roomY_)) inst->leftPress();
    for (Instance* inst : order_) inst->globalLeftPress();
  }
}

void Runtime::dispatchKey(Key key) {
  void (Instance::*handler)() = nullptr;
  switch (key) {
    case Key::Enter:
      handler = &Instance::keyPressEnter;
      break;
    case Key::Space:
      handler = &Instance::keyPressSpace;
      break;
    case Key::Insert:
      handler = &Instance::keyPressInsert;
      break;
    case Key::Escape:
      handler = &Instance::keyPressEscape;
      break;
    case Key::C:
      handler = &Instance::keyPressC;
      break;
    case Key::Backspace:
      return;  // only polled, through Input::pressed
  }
  for (Instance* inst : order_) (inst->*handler)();
}

void Runtime::stepPhase() {
  for (Instance* inst : order_) inst->step();
}

namespace {

void moveBySpeed(Instance& inst) {
  if (inst.speed == 0) return;
  const Vec2 unit = unitVector(inst.direction);
  inst.x += inst.speed * unit.x;
  inst.y += inst.speed * unit.y;
}

void animate(Instance& inst, const Sprite* sprite) {
  if (inst.imageSpeed == 0 || !sprite) return;
  const double frames = sprite->frames;
  double frame = inst.frame + inst.imageSpeed * sprite->speed;
  // Most steps cross the end at most once; fmod only for the rest.
  if (frame >= frames) frame -= frames;
  // With 4 frames, 3.5 plus 1 wraps to 0.5, and 0.25 minus 0.5 wraps to 3.75. A step of 9 from 3
  // gives 12, then 8, which still needs fmod and ends at 0.
  if (frame < 0) frame += frames;
  if (frame < 0 || frame >= frames) {
    frame = std::fmod(frame, frames);
    if (frame < 0) frame += frames;
  }
  inst.frame = frame;
}

}  // namespace

// Motion, then sprite animation, then the collision grid's copy of each box.
// Nothing runs between the three, so one pass that does all three for each
// instance in turn gives what three passes would, touching each instance once
// (rooms hold thousands of markers).
void Runtime::movePhase() {
  for (Instance* inst : order_) {
    moveBySpeed(*inst);
    const Sprite* drawn = inst->drawnSprite();
    animate(*inst, drawn);
    if (options_.testEveryPair) continue;
    const Sprite* mask = inst->mask.empty() ? drawn : inst->maskSprite();
    rebucket(*inst, inst->boxAt(mask, inst->x, inst->y));
  }
}

void Runtime::drawPhase() {
  drawOrder_.clear();
  for (Instance* inst : order_)
    if (inst->visible) drawOrder_.push_back(inst);
  // Stable because ties must keep creation order: depths 5, 0, 5 draw as first, third, second.
  std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });

  frameDraws_.clear();
  framePrepares_.clear();
  platform_.renderer.beginFrame(view_);
  draw_.drawing_ = true;
  draw_.layer_ = Layer::Room;
  for (Instance* inst : drawOrder_) inst->draw();
  draw_.layer_ = Layer::Gui;
  // Uses the list built before drawing, so a visibility change made in a draw handler counts from
  // the next frame.
  for (Instance* inst : drawOrder_) inst->drawGui();
  draw_.drawing_ = false;
  draw_.layer_ = Layer::Room;
  platform_.renderer.endFrame();
  // Swapped only once drawing is finished, so draw handlers still read the previous frame's
  // complete records.
  lastDraws_.swap(frameDraws_);
  lastPrepares_.swap(framePrepares_);
}

void Runtime::recordDraw(DrawCall call) {
  platform_.renderer.submit(call);
  // Submitted first, since the move gives up the call's contents.
  frameDraws_.push_back(std::move(call));
}

void Runtime::recordPrepare(std::string_view sprite) {
  platform_.renderer.prepare(sprite);
  framePrepares_.emplace_back(sprite);
}

}  // namespace engine
