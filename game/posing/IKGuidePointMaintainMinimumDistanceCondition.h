#pragma once
// Refuses a move that brings the control point closer than `distance` to a
// transform: the point goes back to where it was before the move.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/posing/IKGuidePointSnapper.h"

namespace vandoly {

class IKGuidePoint;

class IKGuidePointMaintainMinimumDistanceCondition : public IKGuidePointSnapper {
 public:
  engine::Ref<engine::Transform> maintainMinDistanceFromTransform;
  float distance = 0.0f;
  engine::Ref<IKGuidePoint> guidePoint;  // taken from the same object at start

  void onStart() override;
  bool snapPosition(engine::Vec3 oldPosition, engine::Vec3 newPosition, engine::Vec3& snappedPosition) override;
};

}  // namespace vandoly
