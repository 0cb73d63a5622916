#pragma once

#include "common/language.h"

namespace frontend {

// A hand-edited "idioma" other than 0 or 1 would select no image at all; the
// screens read it as English, the language of a first run.
inline int normalisedIdioma(double stored) {
  return common::languageOf(stored) == common::Language::Portuguese ? 0 : 1;
}

inline common::Language languageOf(int idioma) {
  return common::languageOf(idioma);
}

}  // namespace frontend
