#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text_layout.h"

namespace engine {

// The lines of the texts drawn, broken and measured once for each font, text
// and wrap width: a font library shapes a string anew at every measure, and a
// head-up display draws dozens of lines a frame that seldom change.
class TextLayoutCache {
 public:
  // Texts that change every frame (clocks, counters) would otherwise pile up:
  // past `capacity` entries the cache starts afresh.
  explicit TextLayoutCache(std::size_t capacity = 1024) : capacity_(capacity) {}

  // What measureLines gives; valid until the next call.
  const std::vector<MeasuredLine>& lines(const FontMetrics& metrics, std::string_view font,
                                         std::string_view text, double wrapWidth);

 private:
  struct KeyView {
    std::string_view font, text;
    std::uint64_t wrap;  // the wrap width's bits, so that every width finds itself
  };
  struct Key {
    std::string font, text;
    std::uint64_t wrap;
    operator KeyView() const { return {font, text, wrap}; }
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView(k)); }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const {
      return a.wrap == b.wrap && a.text == b.text && a.font == b.font;
    }
  };

  std::size_t capacity_;
  const FontMetrics* metrics_ = nullptr;  // what the entries were measured with
  std::unordered_map<Key, std::vector<MeasuredLine>, Hash, Equal> entries_;
};

}  // namespace engine
