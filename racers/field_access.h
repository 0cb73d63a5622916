#pragma once

#include <string_view>

namespace engine {
class Instance;
class Runtime;
}  // namespace engine

namespace racers {

// Other subsystems' kinds are met only through their named fields, so that the
// racers need none of their headers. A field that the instance does not list
// reads 0 and ignores writes, as a field of a missing kind does.
double readField(engine::Instance& instance, std::string_view name);
void writeField(engine::Instance& instance, std::string_view name, double value);

// Through the kind name: the first instance is read, every instance written.
double readKindField(const engine::Runtime& rt, std::string_view kind, std::string_view name);
void writeKindField(const engine::Runtime& rt, std::string_view kind, std::string_view name,
                    double value);

}  // namespace racers
