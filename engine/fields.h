#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// A name -> value view of an instance's own fields, under the names the game
// uses for them (`manSpeed`, `fim`, `c1_Vermelha`, ...). A kind lists its
// fields once in Instance::fields(); the dump, tests and room settings visit
// them through this interface.
class Fields {
 public:
  virtual ~Fields() = default;
  virtual void operator()(std::string_view name, double& value) = 0;
  virtual void operator()(std::string_view name, int& value) = 0;
  virtual void operator()(std::string_view name, std::string& value) = 0;
  // Arrays count from index 0 as stored; the arrays whose entries are numbered
  // from 1 (colour indices, stage numbers) keep an unused slot 0, so that an
  // index in the code is the number the player and info.ini use.
  virtual void operator()(std::string_view name, std::span<double> values) = 0;
  virtual void operator()(std::string_view name, std::span<int> values) = 0;
  virtual void operator()(std::string_view name, std::span<std::string> values) = 0;
};

}  // namespace engine
