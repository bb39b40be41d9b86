/*
 * Adds a time-scaled step to the control point's world position in each update. A missing guide
 * point or control point is passed over without a warning.
 */
#include "game/posing/MoveGuideControlPointConstantly.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MoveGuideControlPointConstantly, engine::Behaviour> registration(
    "MoveGuideControlPointConstantly", [](auto& t) {
      t.field("guidePoint", &MoveGuideControlPointConstantly::guidePoint)
          .field("moveDelta", &MoveGuideControlPointConstantly::moveDelta)
          .field("avoidMovingIfTouchDown", &MoveGuideControlPointConstantly::avoidMovingIfTouchDown);
    });

}  // namespace

void MoveGuideControlPointConstantly::onUpdate() {
  const GuidePoint* point = guidePoint.get();
  if (!point || !point->controlPoint) return;
  if (avoidMovingIfTouchDown && point->isTouchDown) return;
  engine::Transform& control = *point->controlPoint;
  // Scaling by the frame time makes the speed independent of the frame rate: a moveDelta of 2 on z
  // moves the point 0.04 in a frame of 0.02 s.
  control.setPosition(control.position() + moveDelta * engine::Time::deltaTime());
}

}  // namespace vandoly
