#pragma once

#include <string_view>

namespace engine {
class Instance;
}

namespace testsupport {

// A number field of one instance by the name the game gives it (an array's
// element at `index`, places counting from 1). A name the instance lacks
// fails the test, naming the kind and the field, and reads 0.
double fieldOf(engine::Instance& instance, std::string_view name, int index = -1);

}  // namespace testsupport
