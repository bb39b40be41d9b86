/*
 * Loosens a character's ragdoll while one of its limbs is dragged and stiffens it again after
 * landing. onStart finds the puppet, hips and animator; a touch starts a routine that unpins
 * through setUnpinned; onUpdate moves the animated character along and pins the puppet back once
 * released over ground. The unpinned flag links the touch side to the update side.
 */
#include "game/posing/PuppetGuidePoint.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/CallGuard.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/common/TransformUtils.h"
#include "game/posing/PuppetUtils.h"

namespace vandoly {
namespace {

using G = PuppetGuidePoint;
const engine::TypeRegistration<G, RagdollGuidePoint> registration("PuppetGuidePoint", [](auto& t) {
  t.field("allowRestoreToPuppet", &G::allowRestoreToPuppet)
      .field("heldPinWeight", &G::heldPinWeight)
      .field("syncHips", &G::syncHips)
      .operation("setUnpinned", &G::setUnpinned);
});

const engine::Vec3 kDown{0.0f, -1.0f, 0.0f};

}  // namespace

void PuppetGuidePoint::onStart() {
  RagdollGuidePoint::onStart();
  engine::Rigidbody* body = limbBody();
  puppet = body ? TransformUtils::findParent<engine::RagdollPuppet>(&body->transform(), true) : nullptr;
  if (!puppet) {
    engine::Log::error(engine::CallGuard::describe(this) +
                       " found no ragdoll puppet above its limb's body; it drags the limb without one");
  } else {
    engine::SceneObject* hipsObject = PuppetUtils::findLimbSceneObject(*puppet, engine::MuscleGroup::Hips);
    hips = hipsObject ? &hipsObject->transform() : nullptr;
    // The search starts at the puppet's parent because the animator may sit beside the puppet
    // rather than below it.
    if (engine::Transform* parent = puppet->transform().parent())
      animator = TransformUtils::find<engine::Animator>(parent, kAnimatorSearchDepth);
    if (!animator) engine::Log::error(kNoAnimatorError);
    // Taken once, while the character stands as authored; onUpdate relies on this offset staying
    // unchanged.
    if (animator && hips) originalDeltaFromRootBoneToAnimator = animator->transform().position() - hips->position();
  }
  groundLayerMasks = engine::LayerMask::only(engine::Physics::nameToLayer("Water"));
}

// A release leaves the puppet unpinned: the per-frame ground test pins it
// back once the limb is over the ground, not while it hangs in the air.
void PuppetGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  RagdollGuidePoint::handleTouchToggled(worldPosition, touchDown);
  if (initialized && isTouchDown) startRoutine(unpinAtEndOfNextFrame());
}

engine::Routine PuppetGuidePoint::unpinAtEndOfNextFrame() {
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  // A touch released before this point never loosens the puppet.
  if (!isTouchDown) co_return;
  setUnpinned(true);
  // Must follow setUnpinned, which sets the weight to 0. It also applies the held weight on a new
  // grab while still unpinned, when setUnpinned returns early.
  if (puppet) puppet->setPinWeight(heldPinWeight);
}

void PuppetGuidePoint::setUnpinned(bool b) {
  if (b == unpinned) return;
  // The flag changes even when restoring is not allowed, so the ground test in onUpdate stops
  // while the pin weight stays as it is.
  unpinned = b;
  if (!b && !allowRestoreToPuppet) return;
  // A grab during the one-second repin must stop that tween, or it would keep raising the weight
  // against the finger.
  weightTween.kill();
  if (!puppet) return;
  if (b)
    puppet->setPinWeight(0.0f);
  else
    weightTween = PuppetUtils::DOPinWeight(*puppet, 1.0f, kRepinSeconds);
}

void PuppetGuidePoint::onUpdate() {
  // If the animator started at height 0 and the hips at 1, the offset is -1; hips dragged to 1.4
  // put the animator at 0.4.
  if (syncHips && puppet && animator && hips && puppet->pinWeight() < 1.0f)
    animator->transform().setPosition(hips->position() + originalDeltaFromRootBoneToAnimator);
  if (unpinned && !isTouchDown && isCollidingWithGround()) setUnpinned(false);
}

bool PuppetGuidePoint::isCollidingWithGround() const {
  if (!controlPoint) return false;
  return engine::Physics::raycast(controlPoint->position(), kDown, impenetrableObstacleRaycastLength, groundLayerMasks);
}

}  // namespace vandoly
