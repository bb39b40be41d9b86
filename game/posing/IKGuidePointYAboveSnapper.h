#pragma once
// Keeps the control point at or above the height `y`.
#include "engine/core/Ref.h"
#include "game/posing/IKGuidePointSnapper.h"

namespace vandoly {

class IKGuidePoint;

class IKGuidePointYAboveSnapper : public IKGuidePointSnapper {
 public:
  engine::Ref<IKGuidePoint> guidePoint;  // taken from the same object at start
  float y = 0.0f;

  void onStart() override;
  bool snapPosition(engine::Vec3 oldPosition, engine::Vec3 newPosition, engine::Vec3& snappedPosition) override;
};

}  // namespace vandoly
