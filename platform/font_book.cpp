/*
 * Opens the fonts named in a JSON manifest and measures text with them through SDL_ttf. The
 * constructor fills the name-to-font map or throws; both measuring methods find their font through
 * font(). The map owns the open fonts until the destructor closes them, before SDL_ttf shuts down.
 */
#include "platform/font_book.h"

#include <SDL_ttf.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

std::filesystem::path fontFile(const std::filesystem::path& manifest, const std::string& file) {
  const std::filesystem::path folder = manifest.parent_path();
  for (const std::filesystem::path& candidate : {folder / "fonts" / file, folder / file})
    if (std::filesystem::exists(candidate)) return candidate;
  // Returned although neither place has the file, so that the failing open names this path in its
  // error.
  return folder / "fonts" / file;
}

}  // namespace

FontBook::FontBook(const std::filesystem::path& manifest) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  std::ifstream in(manifest);
  if (!in) throw std::runtime_error(manifest.string() + ": cannot be read");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
    // font() falls back to the first entry, so an empty manifest must not pass.
    if (!doc.is_object() || doc.empty()) throw std::runtime_error("expected an object of fonts");
    for (const auto& [name, entry] : doc.items()) {
      const std::filesystem::path file = fontFile(manifest, entry.at("file").get<std::string>());
      const int size = entry.at("size").get<int>();
      TTF_Font* font = TTF_OpenFont(file.c_str(), size);
      if (!font) throw std::runtime_error(file.string() + ": " + TTF_GetError());
      fonts_[name] = font;
    }
  } catch (const std::exception& e) {
    // The destructor does not run for a constructor that throws, so fonts opened before the bad
    // entry are closed here.
    for (auto& [name, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    TTF_Quit();
    throw std::runtime_error(manifest.string() + ": " + e.what());
  }
}

FontBook::~FontBook() {
  for (auto& [name, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* FontBook::font(std::string_view name) const {
  auto it = fonts_.find(name);
  // The map is sorted, so the fallback is the first name in sorted order, not the first in the
  // manifest.
  return it != fonts_.end() ? it->second : fonts_.begin()->second;
}

double FontBook::textWidth(std::string_view fontName, std::string_view utf8) const {
  int width = 0, height = 0;
  if (utf8.empty()) return 0;
  // SDL_ttf needs a terminating zero, which a string_view need not have, hence the copy.
  TTF_SizeUTF8(font(fontName), std::string(utf8).c_str(), &width, &height);
  return width;
}

double FontBook::lineHeight(std::string_view fontName) const {
  return TTF_FontLineSkip(font(fontName));
}

}  // namespace platform
