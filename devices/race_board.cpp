/*
 * Finds the controller once, at construction, and sends each named access through a temporary
 * NamedFields on it. The pointer is kept without ownership, so a board must not be used after its
 * controller is gone.
 */
#include "devices/race_board.h"

#include "devices/named_fields.h"
#include "engine/runtime.h"

namespace devices {

// The kind is checked first, so rt.first is not asked for a kind the runtime has no number for.
RaceBoard::RaceBoard(engine::Runtime& rt)
    : controller_(rt.kindId(kKind) == engine::kNoKind ? nullptr : rt.first(kKind)) {}

double RaceBoard::get(std::string_view name) const {
  return controller_ ? NamedFields(*controller_).get(name) : 0;
}

void RaceBoard::set(std::string_view name, double value) {
  if (controller_) NamedFields(*controller_).set(name, value);
}

void RaceBoard::setAt(std::string_view name, int index, double value) {
  if (controller_) NamedFields(*controller_).setAt(name, index, value);
}

void RaceBoard::setTextAt(std::string_view name, int index, const std::string& text) {
  if (controller_) NamedFields(*controller_).setTextAt(name, index, text);
}

}  // namespace devices
