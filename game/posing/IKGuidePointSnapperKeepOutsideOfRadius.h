#pragma once
// Keeps the control point outside a sphere round `center`.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/posing/IKGuidePointSnapper.h"

namespace vandoly {

class IKGuidePointSnapperKeepOutsideOfRadius : public IKGuidePointSnapper {
 public:
  engine::Ref<engine::Transform> center;
  float radius = 0.0f;

  bool snapPosition(engine::Vec3 oldPosition, engine::Vec3 newPosition, engine::Vec3& snappedPosition) override;
};

}  // namespace vandoly
