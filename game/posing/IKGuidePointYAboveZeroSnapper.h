#pragma once
// Keeps the control point out of the ground: never below height 0.
#include "engine/core/Ref.h"
#include "game/posing/IKGuidePointSnapper.h"

namespace vandoly {

class IKGuidePoint;

class IKGuidePointYAboveZeroSnapper : public IKGuidePointSnapper {
 public:
  engine::Ref<IKGuidePoint> guidePoint;  // taken from the same object at start

  void onStart() override;
  bool snapPosition(engine::Vec3 oldPosition, engine::Vec3 newPosition, engine::Vec3& snappedPosition) override;
};

}  // namespace vandoly
