/*
 * Moves a character's root after a guide point that is dragged away from its bone. Activation
 * starts a routine that calls tick at the end of each frame until the component is disabled. tick
 * picks the touched point, measures its useful stretch and shifts the character; the outcome stays
 * readable in pulledGuidePoint and lastTickPulledAmount.
 */
#include "game/posing/PullAnimatorUsingHeldIKGuidePoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "game/posing/HeldIKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PullAnimatorUsingHeldIKGuidePoint, engine::Behaviour> registration(
    "PullAnimatorUsingHeldIKGuidePoint", [](auto& t) {
      using P = PullAnimatorUsingHeldIKGuidePoint;
      t.field("guidePoints", &P::guidePoints)
          .field("pulledAxis", &P::pulledAxis)
          .field("requiredDistanceFromBoneToPull", &P::requiredDistanceFromBoneToPull)
          .field("pullingSpeed", &P::pullingSpeed)
          .operation("cancelPulling", &P::cancelPulling)
          .operation("setGuidePointTouchPaused", &P::setGuidePointTouchPaused);
    });

}  // namespace

void PullAnimatorUsingHeldIKGuidePoint::onActivate() { startRoutine(pullAtEndOfFrames()); }

engine::Routine PullAnimatorUsingHeldIKGuidePoint::pullAtEndOfFrames() {
  for (;;) {
    co_await engine::endOfFrame();
    // Being disabled ends the loop rather than pausing it; onActivate starts a new one.
    if (!enabled()) co_return;
    tick();
  }
}

// With axis 1 a value of -0.2 is ignored and 0.2 counts; with axis -1 it is the other way round.
bool PullAnimatorUsingHeldIKGuidePoint::shouldIgnoreAxis(float axis, float value) {
  return axis == 0.0f || (axis > 0.0f && value < 0.0f) || (axis < 0.0f && value > 0.0f);
}

void PullAnimatorUsingHeldIKGuidePoint::tick() {
  // Cleared first so that isPulled turns false on the first tick without a touched point. It is
  // set again before the distance test, so isPulled is also true for a touch too short to move the
  // character.
  pulledGuidePoint = nullptr;
  HeldIKGuidePoint* point = nullptr;
  for (const auto& p : guidePoints)
    if (p && p->isTouchDown) {
      point = p.get();
      break;
    }
  if (!point) return;
  pulledGuidePoint = point;
  const engine::Transform* bone = point->bone();
  engine::BipedIK* character = point->ik.get();
  if (!bone || !point->controlPoint || !character) return;
  if (requiredDistanceFromBoneToPull <= 0.0f) {
    // The stretch is measured in multiples of this distance.
    if (!reportedRequiredDistance_) {
      reportedRequiredDistance_ = true;
      engine::Log::error("PullAnimatorUsingHeldIKGuidePoint on \"" + object().name() +
                         "\": requiredDistanceFromBoneToPull must be above 0; it does not pull");
    }
    return;
  }
  engine::Vec3 v = point->controlPoint->position() - bone->position();
  if (shouldIgnoreAxis(pulledAxis.x, v.x)) v.x = 0.0f;
  if (shouldIgnoreAxis(pulledAxis.y, v.y)) v.y = 0.0f;
  if (shouldIgnoreAxis(pulledAxis.z, v.z)) v.z = 0.0f;
  const float stretch = engine::math::magnitude(v);
  if (stretch <= requiredDistanceFromBoneToPull) return;
  // The pull gives only the strength; the direction is that of pulledAxis. With axis (0, 0, 1),
  // speed 0.5, a frame of 0.02 s, a required distance of 0.1 and a stretch of 0.3, the step is 0.5
  // * 0.02 * 3 = 0.03 along z. Ticks that return earlier leave the previous amount in place.
  lastTickPulledAmount =
      pulledAxis * pullingSpeed * engine::Time::deltaTime() * (stretch / requiredDistanceFromBoneToPull);
  engine::Transform& body = character->transform();
  body.setPosition(body.position() + lastTickPulledAmount);
}

void PullAnimatorUsingHeldIKGuidePoint::cancelPulling() {
  for (const auto& p : guidePoints)
    if (p) p->cancelTouch();
}

void PullAnimatorUsingHeldIKGuidePoint::setGuidePointTouchPaused(bool paused) {
  for (const auto& p : guidePoints)
    if (p) p->setTouchPaused(paused);
}

}  // namespace vandoly
