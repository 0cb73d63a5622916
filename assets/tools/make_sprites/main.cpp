// make_sprites OUT_FOLDER MANIFEST...
// Draws every sprite of the source manifests into OUT_FOLDER/<name>.png and
// writes the runtime manifest OUT_FOLDER/sprites.json that the game loads.
#include <cairo.h>

#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "sprite_builder.h"
#include "text_painter.h"

namespace {

using nlohmann::json;

json readManifest(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot be read");
  json doc = json::parse(in);  // its message gives line and column
  if (!doc.is_object()) throw std::runtime_error("expected an object of sprites");
  return doc;
}

// Written beside and renamed, so a failed run never leaves half a manifest.
void writeAtomically(const std::filesystem::path& file, const json& doc) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary);
    out << doc.dump(1) << "\n";
    if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
  }
  std::filesystem::rename(temporary, file);
}

int build(const std::filesystem::path& folder, int count, char** manifests) {
  std::filesystem::create_directories(folder);
  tools::TextPainter text;
  json runtime = json::object();
  std::map<std::string, std::string> definedIn;
  for (int i = 0; i < count; ++i) {
    const std::filesystem::path file = manifests[i];
    json doc;
    try {
      doc = readManifest(file);
    } catch (const std::exception& e) {
      std::cerr << file.string() << ": " << e.what() << "\n";
      return 1;
    }
    for (const auto& [name, source] : doc.items()) {
      // Each sprite is drawn in one place: two definitions would leave the
      // game's look to the order of the manifests.
      if (auto seen = definedIn.find(name); seen != definedIn.end()) {
        std::cerr << file.string() << ": sprite " << name << " is already defined in "
                  << seen->second << "\n";
        return 1;
      }
      definedIn[name] = file.string();
      try {
        runtime[name] = tools::buildSprite(name, source, folder, text);
      } catch (const std::exception& e) {
        std::cerr << file.string() << ": sprite " << name << ": " << e.what() << "\n";
        return 1;
      }
    }
  }
  writeAtomically(folder / "sprites.json", runtime);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_sprites OUT_FOLDER MANIFEST...\n";
    return 2;
  }
  int status = 1;
  try {
    status = build(argv[1], argc - 2, argv + 2);
  } catch (const std::exception& e) {
    std::cerr << "make_sprites: " << e.what() << "\n";
  }
  cairo_debug_reset_static_data();
  return status;
}
