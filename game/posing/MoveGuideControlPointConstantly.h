#pragma once
// Drifts a guide point's control point by moveDelta per second, except while
// the finger holds it (with avoidMovingIfTouchDown).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace vandoly {

class GuidePoint;

class MoveGuideControlPointConstantly : public engine::Behaviour {
 public:
  engine::Ref<GuidePoint> guidePoint;
  engine::Vec3 moveDelta{0.0f};
  bool avoidMovingIfTouchDown = true;

  void onUpdate() override;
};

}  // namespace vandoly
