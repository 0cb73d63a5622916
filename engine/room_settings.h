#pragma once

#include <string>
#include <string_view>

namespace engine {

class Instance;

// Settings of a placed instance, given as text in a room file. The appliers
// throw std::invalid_argument saying what is wrong with the value or the key.

// The settings the runtime itself knows (visible, depth, sprite, ...), which
// apply before the instance's create.
bool isBuiltInSetting(std::string_view key);
// False when `key` is not a built-in setting.
bool applyBuiltInSetting(Instance& inst, std::string_view key, const std::string& value);

// Any other key names one of the kind's own fields (Instance::fields()), or
// an element of a list field as `name[index]`.
void applyFieldSetting(Instance& inst, std::string_view key, const std::string& value);

}  // namespace engine
