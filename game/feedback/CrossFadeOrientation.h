#pragma once
// Places transformToOrient between two authored poses by a ratio that a
// listener list delivers (setTime, used clamped to 0..1): the children
// "FromOrientation" and "ToOrientation" of its object, found on activation.
// Position blends linearly and rotation by the normalised linear blend, in
// local space with orientLocalSpace (the poses and the moved object then
// share a parent), in world space otherwise.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class CrossFadeOrientation : public engine::Behaviour {
 public:
  float time = 0.0f;
  engine::Ref<engine::Transform> fromOrientationOffset;  // found on activation
  engine::Ref<engine::Transform> toOrientationOffset;    // found on activation
  engine::Ref<engine::Transform> transformToOrient;
  bool orientLocalSpace = true;

  void setTime(float time);

  void onActivate() override;
};

}  // namespace vandoly
