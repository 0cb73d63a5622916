#include "engine/field_errors.h"

#include <atomic>
#include <iostream>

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

std::string unknownKindMessage(std::string_view kind) {
  return std::string("no kind ").append(kind).append(" is registered");
}

UnknownField::UnknownField(std::string_view kind, std::string_view field, int index)
    : UnknownName(unknownFieldMessage(kind, field, index)) {}

UnknownKind::UnknownKind(std::string_view kind) : UnknownName(unknownKindMessage(kind)) {}

void setUnknownFieldsFatal(bool fatal) {
  fatalSwitch() = fatal;
}

bool unknownFieldsFatal() {
  return fatalSwitch();
}

void NameReports::unknownField(std::string_view kind, std::string_view field, int index) {
  if (unknownFieldsFatal()) throw UnknownField(kind, field, index);
  say(unknownFieldMessage(kind, field, index));
}

void NameReports::unknownKind(std::string_view kind) {
  if (unknownFieldsFatal()) throw UnknownKind(kind);
  say(unknownKindMessage(kind));
}

void NameReports::say(std::string message) {
  if (said_.insert(message).second) std::cerr << "pardelume: " << message << "\n";
}

}  // namespace engine
