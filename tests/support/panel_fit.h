#pragma once

#include <string_view>
#include <vector>

#include "engine/draw.h"
#include "engine/sprites.h"

namespace testsupport {

// The rows of a panel that text may use: the drawn sprite's frame less a
// margin for its border, in the layer it was drawn in. (The wrap width keeps
// the lines within its width.)
struct TextArea {
  double top = 0, bottom = 0;
};

// The text area of the first drawing of `panel` among `draws`; throws when
// the panel is not drawn.
TextArea textAreaOf(const std::vector<engine::DrawCall>& draws,
                    const engine::SpriteLibrary& sprites, std::string_view panel, double margin);

// The first line's top and the last line's top plus one line step.
double textTop(const engine::DrawCall& text);
double textBottom(const engine::DrawCall& text);

}  // namespace testsupport
