#pragma once

#include <string>
#include <string_view>

#include "engine/text_layout.h"

namespace engine {

// A text that ends in a number, "<label><joint><number>" ("Speed => 7"),
// drawn frame after frame and formatted again only when a part changes.
class NumberText {
 public:
  const std::string& text(std::string_view label, std::string_view joint, double value);
  const std::string& text(double value) { return text({}, {}, value); }

 private:
  bool sameWords(std::string_view label, std::string_view joint) const;

  bool made_ = false;
  double value_ = 0;
  std::string words_;  // label and joint
  std::string text_;
};

}  // namespace engine
