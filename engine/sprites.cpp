#include "engine/sprites.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

Sprite spriteFrom(const std::string& name, const json& entry, const std::filesystem::path& folder) {
  Sprite sprite;
  sprite.name = name;
  const json& size = entry.at("size");
  sprite.width = size.at(0).get<int>();
  sprite.height = size.at(1).get<int>();
  if (entry.contains("origin")) {
    sprite.xorigin = entry["origin"].at(0).get<double>();
    sprite.yorigin = entry["origin"].at(1).get<double>();
  }
  if (entry.contains("box")) {
    const json& box = entry["box"];
    sprite.box = {box.at(0).get<double>(), box.at(1).get<double>(), box.at(2).get<double>(),
                  box.at(3).get<double>()};
  } else {
    sprite.box = {0, 0, double(sprite.width), double(sprite.height)};
  }
  sprite.speed = entry.value("speed", 1.0);
  // Source manifests list the frames' drawing operations; built ones give the count.
  if (entry.contains("frames"))
    sprite.frames =
        entry["frames"].is_array() ? int(entry["frames"].size()) : entry["frames"].get<int>();
  if (sprite.frames < 1) sprite.frames = 1;
  sprite.image = folder / entry.value("image", name + ".png");
  return sprite;
}

}  // namespace

void SpriteLibrary::load(const std::filesystem::path& manifest) {
  std::ifstream in(manifest);
  if (!in) throw std::runtime_error(manifest.string() + ": cannot be read");
  try {
    json doc = json::parse(in);
    if (!doc.is_object()) throw std::runtime_error("expected an object of sprites");
    for (const auto& [name, entry] : doc.items())
      add(spriteFrom(name, entry, manifest.parent_path()));
  } catch (const std::exception& e) {
    throw std::runtime_error(manifest.string() + ": " + e.what());
  }
}

void SpriteLibrary::add(Sprite sprite) {
  std::string name = sprite.name;
  sprites_[name] = std::move(sprite);
}

const Sprite* SpriteLibrary::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
