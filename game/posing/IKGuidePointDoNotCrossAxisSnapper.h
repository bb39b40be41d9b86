#pragma once
// Keeps the control point on one side of a boundary's coordinate on one axis.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/posing/IKGuidePointSnapper.h"
#include "game/posing/CrossLineProgressProvider.h"

namespace vandoly {

class IKGuidePointDoNotCrossAxisSnapper : public IKGuidePointSnapper {
 public:
  CrossLineProgressProvider::Axis axis = CrossLineProgressProvider::Axis::X;
  engine::Ref<engine::Transform> boundary;
  bool mustBeGreaterThan = true;  // the point stays at or above the boundary (else at or below)

  bool snapPosition(engine::Vec3 oldPosition, engine::Vec3 newPosition, engine::Vec3& snappedPosition) override;
};

}  // namespace vandoly
