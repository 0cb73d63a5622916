/*
 * Builds sprites from a JSON manifest and hands them out by name. load parses the document,
 * spriteFrom turns an entry into a Sprite with its numbers checked by finiteNumber or wholeNumber,
 * and add stores it. An error in parsing or in an entry leaves load with the manifest's path in
 * front, and the sprites added before it stay.
 */
#include "engine/sprites.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// The longest strip of the game is under 20,000 pixels; numbers far beyond
// that are a damaged manifest, and would not even fit in an int.
constexpr double kLongest = 32768;

// Checks the type before the conversion, so that a string or null is reported under the field's
// name `what`.
double finiteNumber(const json& value, const char* what) {
  if (!value.is_number() || !std::isfinite(value.get<double>()))
    throw std::runtime_error(std::string(what) + ": expected a finite number, not " + value.dump());
  return value.get<double>();
}

int wholeNumber(const json& value, const char* what, double least) {
  const double number = finiteNumber(value, what);
  // The range is tested before the cast, since converting a double that int cannot hold is
  // undefined. With least 1, 64.0 passes, while 64.5, 0 and 40000 throw.
  if (number != std::trunc(number) || number < least || number > kLongest)
    throw std::runtime_error(std::string(what) + ": expected a whole number from " +
                             std::to_string(int(least)) + " to " + std::to_string(int(kLongest)) +
                             ", not " + value.dump());
  return static_cast<int>(number);
}

Sprite spriteFrom(const std::string& name, const json& entry, const std::filesystem::path& folder) {
  Sprite sprite;
  sprite.name = name;
  // The one required key: at throws when it is absent. entry is const, where [] on an absent key
  // is undefined, so the optional keys are tested with contains first.
  const json& size = entry.at("size");
  sprite.width = wholeNumber(size.at(0), "size", 1);
  sprite.height = wholeNumber(size.at(1), "size", 1);
  if (entry.contains("origin")) {
    sprite.xorigin = finiteNumber(entry["origin"].at(0), "origin");
    sprite.yorigin = finiteNumber(entry["origin"].at(1), "origin");
  }
  if (entry.contains("box")) {
    const json& box = entry["box"];
    sprite.box = {finiteNumber(box.at(0), "box"), finiteNumber(box.at(1), "box"),
                  finiteNumber(box.at(2), "box"), finiteNumber(box.at(3), "box")};
  } else {
    // Without a box the whole frame collides: a 32 by 48 sprite gets {0, 0, 32, 48}.
    sprite.box = {0, 0, double(sprite.width), double(sprite.height)};
  }
  sprite.speed = entry.contains("speed") ? finiteNumber(entry["speed"], "speed") : 1.0;
  // Source manifests list the frames' drawing operations; built ones give the count.
  if (entry.contains("frames"))
    sprite.frames = entry["frames"].is_array() ? int(entry["frames"].size())
                                               : wholeNumber(entry["frames"], "frames", 0);
  // An empty list or a count of 0 still gives one frame.
  if (sprite.frames < 1) sprite.frames = 1;
  if (entry.contains("columns")) sprite.columns = wholeNumber(entry["columns"], "columns", 1);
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
  // A name already present is overwritten in its map node, so pointers that find gave out stay
  // valid and see the new sprite.
  sprites_[name] = std::move(sprite);
}

const Sprite* SpriteLibrary::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
