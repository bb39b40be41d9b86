#pragma once
// A guide point that drags a character's head through the solver's head
// effector, a separate object whose position is the head's target. Released,
// the control point glides back onto the head and then rides on it.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/posing/GuidePoint.h"

namespace engine {
class BipedHeadEffector;
}

namespace vandoly {

class ControlPointTransformation;

class IKHeadPoint : public GuidePoint {
 public:
  static constexpr float kReleaseGlideSeconds = 0.5f;

  engine::Ref<engine::BipedHeadEffector> ik;
  bool movingToBone = false;              // run-time
  engine::TweenHandle movingToBoneTween;  // run-time
  bool allowSnapControlPointBackToBoneOnTouchUp = true;
  engine::Ref<ControlPointTransformation> controlPointTransformation;  // taken at start from this object
  engine::Vec3 originalPosition{0.0f};  // run-time: the head at initialisation
  float boundaryRadius = 0.0f;          // 0 = no sphere

  void onStart() override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;
  engine::Vec3 snapToBounds(engine::Vec3 position) override;
  using GuidePoint::snapToBounds;
  void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;
  void onUpdate() override;

  void syncControlPointWithBone();

 private:
  engine::Transform* headBone() const;
  engine::Routine initialize();
  engine::Routine glideBack();
  engine::Routine followHead();
};

}  // namespace vandoly
