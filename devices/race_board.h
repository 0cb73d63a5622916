#pragma once

#include <string>
#include <string_view>

namespace engine {
class Instance;
class Runtime;
}  // namespace engine

namespace devices {

// The race controller's blackboard (`obj_Chegada`), read and written by field
// name as every device meets it. A room without the controller reads 0 and
// takes no write.
class RaceBoard {
 public:
  static constexpr const char* kKind = "obj_Chegada";

  explicit RaceBoard(engine::Runtime& rt);

  bool present() const { return controller_ != nullptr; }
  double get(std::string_view name) const;
  void set(std::string_view name, double value);
  void add(std::string_view name, double amount) { set(name, get(name) + amount); }
  void setAt(std::string_view name, int index, double value);
  void setTextAt(std::string_view name, int index, const std::string& text);

  bool started() const { return get("start") == 1; }

 private:
  engine::Instance* controller_;
};

}  // namespace devices
