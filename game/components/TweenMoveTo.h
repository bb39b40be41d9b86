#pragma once
// Moves `target` to the own object's local (`localSpace`) or world position.
#include "game/components/TransformTweenBehavior.h"

namespace vandoly {

class TweenMoveTo : public TransformTweenBehavior {
 public:
  engine::Tween* getTween() override;
};

}  // namespace vandoly
