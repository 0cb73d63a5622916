/*
 * Computes a box's change to a value and words it for the panel, both chosen by the operation's
 * form.
 */
#include "devices/box_operation.h"

namespace devices {

double BoxOperation::apply(double value) const {
  switch (form) {
    case Form::None:
      return value;
    case Form::Set:
      return amount;
    case Form::Add:
      return value + amount;
    case Form::Subtract:
      return value - amount;
    // The bound is tested before the change and does not cap the result: amount 2, bound 5 turns 4
    // into 6 but leaves 5 alone.
    case Form::AddBelow:
      return value < bound ? value + amount : value;
    case Form::AddBelowElseSet:
      // Replaces even a larger value: bound 5, otherwise 3 turns 7 into 3.
      return value < bound ? value + amount : otherwise;
    case Form::SubtractAbove:
      return value > bound ? value - amount : value;
    case Form::SubtractAboveElseSet:
      return value > bound ? value - amount : otherwise;
  }
  return value;
}

std::string BoxOperation::panelText() const {
  const std::string n = std::to_string(amount);
  switch (form) {
    case Form::None:
      return {};
    case Form::Set:
      return " => " + n;
    case Form::Add:
    case Form::AddBelow:
    case Form::AddBelowElseSet:
      return " + " + n;
    case Form::Subtract:
    case Form::SubtractAbove:
    case Form::SubtractAboveElseSet:
      return " - " + n;
  }
  return {};
}

}  // namespace devices
