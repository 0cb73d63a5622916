#include "engine/number_text.h"

namespace engine {

bool NumberText::sameWords(std::string_view label, std::string_view joint) const {
  const std::string_view words = words_;
  return words.size() == label.size() + joint.size() && words.starts_with(label) &&
         words.ends_with(joint);
}

const std::string& NumberText::text(std::string_view label, std::string_view joint, double value) {
  // NaN never equals itself, so it is formatted every time; 0 and -0 both
  // read "0".
  if (made_ && value == value_ && sameWords(label, joint)) return text_;
  words_.assign(label).append(joint);
  value_ = value;
  text_ = words_ + formatNumber(value);
  made_ = true;
  return text_;
}

}  // namespace engine
