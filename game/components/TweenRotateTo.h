#pragma once
// Turns `target` to the own object's pose: with `localSpace` its local
// rotation to the own local rotation, otherwise its world rotation to the
// Euler angles of the own local rotation, each axis the shorter way.
#include "game/components/TransformTweenBehavior.h"

namespace vandoly {

class TweenRotateTo : public TransformTweenBehavior {
 public:
  engine::Tween* getTween() override;
};

}  // namespace vandoly
