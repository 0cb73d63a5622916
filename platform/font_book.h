#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/draw.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The game's fonts, opened with SDL_ttf from data/fonts.json. TTF needs no
// video, so the headless renderer measures text exactly as the window does.
class FontBook : public engine::FontMetrics {
 public:
  // Reads `manifest` ({"font_Fonte": {"file": "DejaVuSans.ttf", "size": 20}});
  // font files are looked up beside it, in fonts/. Throws std::runtime_error
  // naming the file that is missing or broken.
  explicit FontBook(const std::filesystem::path& manifest);
  ~FontBook() override;
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // The font of that name; an unknown name falls back to the first font so
  // that a typo in a handler still shows its text.
  TTF_Font* font(std::string_view name) const;

  double textWidth(std::string_view font, std::string_view utf8) const override;
  double lineHeight(std::string_view font) const override;

 private:
  std::map<std::string, TTF_Font*, std::less<>> fonts_;
};

}  // namespace platform
