#pragma once

#include <string_view>

namespace common {

// "idioma": 0 Portuguese, 1 English. Anything else reads as English.
enum class Language { Portuguese = 0, English = 1 };

inline constexpr Language languageOf(double idioma) {
  return idioma == 0 ? Language::Portuguese : Language::English;
}

// Picks the text or image of a pair by language.
template <class T>
constexpr const T& pick(Language l, const T& portuguese, const T& english) {
  return l == Language::Portuguese ? portuguese : english;
}

}  // namespace common
