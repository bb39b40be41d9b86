#pragma once
// Turns `target`'s local (`localSpace`) or world rotation by the Euler angles
// of the own object's local rotation. Blendable: several on one transform add up.
#include "game/components/TransformTweenBehavior.h"

namespace vandoly {

class TweenRotateBy : public TransformTweenBehavior {
 public:
  engine::Tween* getTween() override;
};

}  // namespace vandoly
