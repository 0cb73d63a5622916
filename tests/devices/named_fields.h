#pragma once

#include <string>
#include <string_view>

namespace engine {
class Instance;
}

namespace devices::testing {

// An instance's fields by the names the game gives them (the racer's
// `manSpeed`, `RED`, `time_Vermelho`; the race controller's `fuxico`), as the
// dump shows them. A name the instance does not have fails the test, and
// reads 0.
class NamedFields {
 public:
  explicit NamedFields(engine::Instance& instance) : instance_(instance) {}

  double get(std::string_view name) const;
  void set(std::string_view name, double value);
  void add(std::string_view name, double amount) { set(name, get(name) + amount); }

  // Arrays, by the index the game uses (places count from 1).
  double at(std::string_view name, int index) const;
  void setAt(std::string_view name, int index, double value);
  void setTextAt(std::string_view name, int index, const std::string& text);

  engine::Instance& instance() const { return instance_; }

 private:
  engine::Instance& instance_;
};

}  // namespace devices::testing
