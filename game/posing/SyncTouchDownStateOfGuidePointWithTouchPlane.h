#pragma once
// On first start, when the level's finger state differs from the guide
// point's, the point's plane re-sends the current state to every listener.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class GuidePoint;

class SyncTouchDownStateOfGuidePointWithTouchPlane : public engine::Behaviour {
 public:
  engine::Ref<GuidePoint> guidePoint;

  void onStart() override;
};

}  // namespace vandoly
