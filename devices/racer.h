#pragma once

#include <string>
#include <string_view>

#include "common/colours.h"
#include "devices/named_fields.h"

namespace engine {
class Instance;
}

namespace devices {

// A racer as the devices see it: its colour, its named fields and the motion
// that devices give it. Made for the racer a collision handler received.
class Racer {
 public:
  // The colour index comes from the racer's object number (10 + index).
  explicit Racer(engine::Instance& instance);

  // False for an instance that is not one of the eight colour racers.
  bool valid() const { return colour_ >= 1 && colour_ <= common::kColourCount; }
  int colourIndex() const { return colour_; }
  const common::Colour& colour() const { return common::colour(colour_); }
  engine::Instance& instance() const { return fields_.instance(); }

  double get(std::string_view name) const { return fields_.get(name); }
  void set(std::string_view name, double value) { fields_.set(name, value); }
  void add(std::string_view name, double amount) { fields_.add(name, amount); }

  // The per-colour fields of this racer: police state `RED`, wait timer
  // `time_Vermelho`.
  std::string policeStateField() const { return std::string(colour().upper); }
  std::string waitTimerField() const { return "time_" + std::string(colour().cor); }

  int heading() const;   // `pos`
  bool latched() const;  // `manColision` is 1
  void latch() { set("manColision", 1); }

  // Sends the racer on along its heading at its unscaled `manSpeed`; nothing
  // while the heading is none.
  void launch();
  // Speed 0, direction 0: the racer stands where it is.
  void halt();
  // Up to 10 pixels along the heading until it touches a wall.
  void snap();

 private:
  NamedFields fields_;
  int colour_;
};

}  // namespace devices
