#pragma once

#include <string_view>

namespace common {

// "idioma": 0 Portuguese, 1 English. Anything else reads as English.
enum class Language { Portuguese = 0, English = 1 };

// The setting and the language a missing or unreadable one stands for.
inline constexpr std::string_view kIdiomaKey = "idioma";
inline constexpr int kDefaultIdioma = 1;

// The "idioma" setting as the settings file holds it, out-of-range values
// included (each screen reads those as it must).
template <class Settings>
int readIdioma(const Settings& ini) {
  return ini.readInt(kIdiomaKey, kDefaultIdioma);
}

inline constexpr Language languageOf(double idioma) {
  return idioma == 0 ? Language::Portuguese : Language::English;
}

// Picks the text or image of a pair by language.
template <class T>
constexpr const T& pick(Language l, const T& portuguese, const T& english) {
  return l == Language::Portuguese ? portuguese : english;
}

}  // namespace common
