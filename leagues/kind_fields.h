#pragma once

#include <string_view>

namespace engine {
class Runtime;
}

namespace leagues {

// The other kinds of a stage room (racers, race controller, devices), met
// the way the game meets them: by kind name and field name. Reading goes to
// the first instance of the kind and gives 0 when there is none; writing goes
// to every instance and does nothing when there is none, or when the kind has
// no number field of that name.
class KindFields {
 public:
  KindFields(const engine::Runtime& rt, std::string_view kind) : rt_(rt), kind_(kind) {}

  double get(std::string_view field) const;
  void set(std::string_view field, double value) const;
  // Array fields, by the index the game uses (elbow rows count from 1).
  void setAt(std::string_view field, int index, double value) const;

 private:
  const engine::Runtime& rt_;
  std::string_view kind_;
};

}  // namespace leagues
