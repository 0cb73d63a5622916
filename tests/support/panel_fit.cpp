/*
 * Measures where a panel and its text were drawn, from recorded draw calls, so that a test can
 * compare the two.
 */
#include "tests/support/panel_fit.h"

#include <stdexcept>
#include <string>

namespace testsupport {

TextArea textAreaOf(const std::vector<engine::DrawCall>& draws,
                    const engine::SpriteLibrary& sprites, std::string_view panel, double margin) {
  const engine::Sprite* sprite = sprites.find(panel);
  if (!sprite) throw std::runtime_error("no sprite " + std::string(panel));
  for (const engine::DrawCall& d : draws) {
    if (d.type != engine::DrawCall::Type::Sprite || d.sprite != panel) continue;
    // The draw position is the sprite's origin, so the scaled origin is taken off. With y 100,
    // origin 20, scale 2, height 50 and margin 5, the top is 60 and the rows run from 65 to 155.
    const double top = d.y - sprite->yorigin * d.yscale;
    return {top + margin, top + sprite->height * d.yscale - margin};
  }
  throw std::runtime_error(std::string(panel) + " is not drawn");
}

double textTop(const engine::DrawCall& text) {
  return text.lines.empty() ? text.y : text.lines.front().y;
}

double textBottom(const engine::DrawCall& text) {
  return text.lines.empty() ? text.y : text.lines.back().y + text.separation;
}

}  // namespace testsupport
