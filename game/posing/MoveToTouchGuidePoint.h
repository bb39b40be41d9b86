#pragma once
// The chasing point whose target an IKGuidePointSnapper on its object may
// snap, the plane's ignored axes left out of the chase.
#include "engine/core/Ref.h"
#include "game/posing/ChaseTouchGuidePoint.h"

namespace vandoly {

class IKGuidePointSnapper;

class MoveToTouchGuidePoint : public ChaseTouchGuidePoint {
 public:
  engine::Ref<IKGuidePointSnapper> snapper;

 protected:
  engine::Vec3 snapTarget(engine::Vec3 previous, engine::Vec3 next) override;
  void onTouchToggledBeforeChase() override;
};

}  // namespace vandoly
