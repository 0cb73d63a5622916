#include "engine/field_errors.h"

#include <atomic>
#include <iostream>
#include <mutex>
#include <set>

namespace engine {
namespace {

#ifdef NDEBUG
constexpr bool kFatalByDefault = false;
#else
constexpr bool kFatalByDefault = true;
#endif

std::atomic<bool>& fatalSwitch() {
  static std::atomic<bool> fatal{kFatalByDefault};
  return fatal;
}

}  // namespace

std::string unknownFieldMessage(std::string_view kind, std::string_view field, int index) {
  std::string message(kind);
  if (index < 0) return message.append(" has no field ").append(field);
  return message.append(" has no element ")
      .append(std::to_string(index))
      .append(" of field ")
      .append(field);
}

UnknownField::UnknownField(std::string_view kind, std::string_view field, int index)
    : std::logic_error(unknownFieldMessage(kind, field, index)) {}

void setUnknownFieldsFatal(bool fatal) {
  fatalSwitch() = fatal;
}

bool unknownFieldsFatal() {
  return fatalSwitch();
}

void unknownField(std::string_view kind, std::string_view field, int index) {
  if (unknownFieldsFatal()) throw UnknownField(kind, field, index);
  // A name read every frame is said once, not thirty times a second.
  static std::mutex guard;
  static std::set<std::string> said;
  std::string message = unknownFieldMessage(kind, field, index);
  const std::lock_guard<std::mutex> lock(guard);
  if (said.insert(message).second) std::cerr << "pardelume: " << message << "\n";
}

}  // namespace engine
