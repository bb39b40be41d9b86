#pragma once
// Moves `target` by the own object's local (`localSpace`) or world position.
// Blendable: several of these on one transform add up.
#include "game/components/TransformTweenBehavior.h"

namespace vandoly {

class TweenMoveBy : public TransformTweenBehavior {
 public:
  engine::Tween* getTween() override;
};

}  // namespace vandoly
