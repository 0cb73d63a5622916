#pragma once

#include <string>

namespace devices {

// One change that a box makes to one attribute. The bounded forms test the
// attribute's value at the moment they apply.
struct BoxOperation {
  enum class Form {
    None,                  // the row leaves the attribute alone
    Set,                   // = amount
    Add,                   // + amount, without bound
    Subtract,              // - amount, without bound
    AddBelow,              // + amount if below bound
    AddBelowElseSet,       // + amount if below bound, else = otherwise
    SubtractAbove,         // - amount if above bound
    SubtractAboveElseSet,  // - amount if above bound, else = otherwise
  };

  Form form = Form::None;
  int amount = 0;
  int bound = 0;
  int otherwise = 0;

  bool present() const { return form != Form::None; }
  bool operator==(const BoxOperation&) const = default;
  double apply(double value) const;
  // What the panel writes after the label: " => 3", " + 1" or " - 2"; a
  // bounded change shows its amount alone.
  std::string panelText() const;
};

namespace ops {
constexpr BoxOperation set(int v) {
  return {BoxOperation::Form::Set, v, 0, 0};
}
constexpr BoxOperation add(int n) {
  return {BoxOperation::Form::Add, n, 0, 0};
}
constexpr BoxOperation sub(int n) {
  return {BoxOperation::Form::Subtract, n, 0, 0};
}
constexpr BoxOperation addBelow(int n, int g) {
  return {BoxOperation::Form::AddBelow, n, g, 0};
}
constexpr BoxOperation addBelow(int n, int g, int m) {
  return {BoxOperation::Form::AddBelowElseSet, n, g, m};
}
constexpr BoxOperation subAbove(int n, int g) {
  return {BoxOperation::Form::SubtractAbove, n, g, 0};
}
constexpr BoxOperation subAbove(int n, int g, int m) {
  return {BoxOperation::Form::SubtractAboveElseSet, n, g, m};
}
}  // namespace ops

}  // namespace devices
