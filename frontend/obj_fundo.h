#pragma once

#include "engine/instance.h"

namespace frontend {

// A picture that a room places behind its screen (a background): it has no
// behaviour and is drawn as its sprite, set by the room.
class ObjFundo : public engine::Instance {
 public:
  static constexpr const char* kKind = "obj_Fundo";
};

}  // namespace frontend
