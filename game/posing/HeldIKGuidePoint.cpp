/*
 * Holds a character's bone by its effector only while a finger is on the point, by fading the
 * effector's position weight instead of moving the effector in or out. A touch starts a fade to 1,
 * a release or cancel starts one to 0, and a new fade kills the one in progress. While nothing
 * touches the point, a routine started every frame puts the control point back on the bone, so the
 * next hold begins there. `fadingOut` links the two halves: the fade sets it and the follow step
 * reads it.
 */
#include "game/posing/HeldIKGuidePoint.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIKEffector.h"
#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<HeldIKGuidePoint, IKGuidePoint> registration("HeldIKGuidePoint", [](auto& t) {
  t.field("weightFadeOutDuration", &HeldIKGuidePoint::weightFadeOutDuration)
      .field("fixFadeOutDuration", &HeldIKGuidePoint::fixFadeOutDuration);
});

constexpr float kFadeOutFollowRatio = 0.5f;

}  // namespace

void HeldIKGuidePoint::onStart() {
  IKGuidePoint::onStart();
  // The initialisation pins the effector with this weight: nothing pulls
  // until the finger holds the point.
  positionWeight = 0.0f;
  // The effector is zeroed here as well because the pinning in `initialize` comes several frames
  // later.
  if (engine::BipedIKEffector* e = effector()) e->setPositionWeight(0.0f);
}

void HeldIKGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  IKGuidePoint::handleTouchToggled(worldPosition, touchDown);
  if (touchDown)
    fadePositionWeight(1.0f, kFadeInSeconds);
  else
    fadePositionWeight(0.0f, weightFadeOutDuration);
}

void HeldIKGuidePoint::cancelTouch() {
  IKGuidePoint::cancelTouch();
  // A cancelled touch fades over the fixed second; `weightFadeOutDuration` applies to a plain
  // release.
  fadePositionWeight(0.0f, kFadeInSeconds);
}

void HeldIKGuidePoint::fadePositionWeight(float weight, float duration) {
  // Cleared by hand, since a fade-out cut short has not reached the callback that clears it.
  fadingOut = false;
  tween.kill();
  engine::Ref<HeldIKGuidePoint> self = this;
  engine::Tween& fade = engine::Tweens::makeOn<float>(
      *this,
      [self] {
        const engine::BipedIKEffector* e = self ? self->effector() : nullptr;
        return e ? e->positionWeight() : 0.0f;
      },
      [self](float w) {
        if (engine::BipedIKEffector* e = self ? self->effector() : nullptr) e->setPositionWeight(w);
      },
      weight, duration);
  if (weight != 0.0f) {
    tween = fade;
    return;
  }
  // Only a fade to 0 needs the sequence: its callback must run after the last step to end the
  // `fadingOut` phase.
  fadingOut = true;
  engine::Sequence& sequence = engine::Tweens::sequence();
  sequence.append(fade).appendCallback([self] {
    if (self) self->fadingOut = false;
  });
  sequence.setTarget(this);
  tween = sequence;
}

// Replaces the base step entirely, so the base's per-frame effector sync and camera alignment do
// not run for a held point.
void HeldIKGuidePoint::perFrameUpdate() {
  if (!isTouchDown) syncControlPointWithBone();
}

void HeldIKGuidePoint::syncControlPointWithBone() { startRoutine(followBoneAtEndOfFrame()); }

engine::Routine HeldIKGuidePoint::followBoneAtEndOfFrame() {
  co_await engine::endOfFrame();
  engine::Transform* b = bone();
  if (!b || !controlPoint) co_return;
  const engine::Vec3 onBone = b->position() - effectorPositionOffset;
  if (fixFadeOutDuration && fadingOut) {
    // With a gap of 0.4 the control point is 0.2 away after one frame and 0.1 after two. The
    // effector is left where it is, so the bone eases off it as the weight drops.
    controlPoint->setPosition(controlPoint->position() + (onBone - controlPoint->position()) * kFadeOutFollowRatio);
    co_return;
  }
  controlPoint->setPosition(onBone);
  if (engine::BipedIKEffector* e = effector()) e->setPosition(onBone);
}

}  // namespace vandoly
