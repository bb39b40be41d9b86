#pragma once
// On an animator's object: takes the root motion over and applies none, so
// the clips' root curves move nothing whatever applyRootMotion says.
#include "engine/core/Behaviour.h"

namespace vandoly {

class IgnoreAnimationRootMotion : public engine::Behaviour {
 public:
  void onRootMotion() override {}
};

}  // namespace vandoly
