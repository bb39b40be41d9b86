#pragma once
// Keeps `target` at the midpoint of betweenA and betweenB, after animation
// every frame; with preserveOriginalOffset it keeps where it stood when
// created and moves only as far as the midpoint has moved since.
// maxVerticalMovementScale, verticalAdjustmentEnabled and
// originalDistanceToAverage are kept for content and have no effect.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly {

class KeepTransformBetweenTwoTransforms : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> betweenA;
  engine::Ref<engine::Transform> betweenB;
  bool preserveOriginalOffset = false;
  float maxVerticalMovementScale = 0.1f;
  bool verticalAdjustmentEnabled = true;
  engine::Vec3 originalPosition{0.0f};
  engine::Vec3 originalAveragePosition{0.0f};
  float originalDistanceToAverage = 0.0f;

  void onCreate() override;
  void onLateUpdate() override;

 private:
  engine::Vec3 midpoint() const { return (betweenA->position() + betweenB->position()) * 0.5f; }
};

}  // namespace vandoly
