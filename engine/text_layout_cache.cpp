/*
 * Remembers the result of measureLines by font, text and wrap width. A lookup uses views of the
 * caller's strings, and owned copies are made only on a miss.
 */
#include "engine/text_layout_cache.h"

#include <bit>
#include <functional>

namespace engine {

// Owned keys are hashed through this too, so a Key and an equal KeyView land in the same bucket.
std::size_t TextLayoutCache::Hash::operator()(const KeyView& k) const {
  std::size_t h = std::hash<std::string_view>()(k.text);
  h ^= std::hash<std::string_view>()(k.font) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= std::hash<std::uint64_t>()(k.wrap) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

const std::vector<MeasuredLine>& TextLayoutCache::lines(const FontMetrics& metrics,
                                                        std::string_view font,
                                                        std::string_view text, double wrapWidth) {
  // Every width that wraps nothing lays out alike.
  if (wrapWidth <= 0) wrapWidth = -1;
  const KeyView key{font, text, std::bit_cast<std::uint64_t>(wrapWidth)};
  // Widths from another FontMetrics object would be wrong, so a change of address empties the
  // cache.
  if (metrics_ != &metrics) {
    entries_.clear();
    metrics_ = &metrics;
  }
  auto it = entries_.find(key);
  if (it != entries_.end()) return it->second;
  // Cleared before the insertion, so the reference returned below stays valid.
  if (entries_.size() >= capacity_) entries_.clear();
  return entries_
      .emplace(Key{std::string(font), std::string(text), key.wrap},
               measureLines(metrics, font, text, wrapWidth))
      .first->second;
}

}  // namespace engine
