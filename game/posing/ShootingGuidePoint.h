#pragma once
// The aiming point: dragged directly like any point, then snapped by an
// IKGuidePointSnapper on its object while the aim is live.
#include "engine/core/Ref.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {

class IKGuidePointSnapper;

class ShootingGuidePoint : public GuidePoint {
 public:
  engine::Ref<IKGuidePointSnapper> snapper;

  void onStart() override;
  void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;
};

}  // namespace vandoly
