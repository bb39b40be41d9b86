/*
 * Failing hands the figure from its animation to the ragdoll, pushes the main muscle, adds the
 * fallen body to the camera targets and spawns a ground to catch it. Recovery is driven from
 * outside by repeated progress calls that blend the puppet back, and undoes the camera change once
 * progress reaches 1. The camera targets themselves record whether that change is still in force.
 */
#include "game/timeline/RagdollFailureBehavior.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/SceneHost.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/render/Camera.h"
#include "engine/tween/Easing.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/timeline/PlayerCharacter.h"

namespace vandoly {
namespace {

// Null without a main camera or without the component on its object; callers then leave the
// framing alone.
CameraMultiTarget* mainRig() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->object().getComponent<CameraMultiTarget>() : nullptr;
}

// Compares by object identity.
bool isTarget(const CameraMultiTarget& rig, const engine::SceneObject* o) {
  const auto& targets = rig.GetTargets();
  return std::any_of(targets.begin(), targets.end(), [o](const auto& t) { return t.get() == o; });
}

}  // namespace

void RagdollFailureBehavior::fail(FailureContext& context) {
  if (Character* c = context.player.get()) {
    if (engine::Animator* animator = c->animator.get()) {
      animator->setTrigger(failAnimationTrigger);
      // Recovery sets the speed to 0, so a later failure has to start the animator again for the
      // stumble to play.
      animator->setSpeed(1.0f);
    }
    if (engine::RagdollPuppet* puppet = c->puppet.get()) {
      puppet->setMappingWeight(1.0f);
      puppet->setPinWeight(0.0f);
      puppet->setMuscleWeight(muscleWeight);
    }
    // Virtual, so a derived failure can replace the push and the camera change while keeping the
    // rest.
    kick(context);
    // The reference is overwritten just below; without this, a second failure would leave the
    // earlier ground in the scene.
    removeRescueGround();
    const engine::Vec3 above = c->puppet ? c->puppet->transform().position() : c->transform().position();
    invisibleRescueGroundToPreventInfiniteFall = CharacterTemplates::spawnRescueGround(above, c->effectParent());
  }
  // Runs even without a player, so the base handling of a failure is not skipped.
  PlayerFailureBehavior::fail(context);
}

void RagdollFailureBehavior::kick(FailureContext& context) {
  Character* c = context.player.get();
  engine::PuppetMuscle* muscle = c ? c->getMainMuscle() : nullptr;
  const engine::Vec3 normal = context.normal();
  engine::Rigidbody* body = muscle ? muscle->rigidbody() : nullptr;
  // A zero normal gives no direction to push in; the camera is then left unchanged too.
  if (!body || normal == engine::Vec3{0.0f}) return;
  // Pushes against the normal: (0, 0, 1) gives an impulse of (0, 0, -200).
  body->addForce(-kKickImpulse * normal, engine::ForceMode::Impulse);
  CameraMultiTarget* rig = mainRig();
  if (!rig) return;
  // Undone by the division in setRecoverProgress: 10 becomes 8 here and 10 again there, so both
  // places must use the same constant.
  rig->PaddingLeft *= kCameraPaddingScale;
  rig->PaddingRight *= kCameraPaddingScale;
  std::vector<engine::Ref<engine::SceneObject>> added{&body->object()};
  // Added just when absent, so the figure is not listed twice.
  if (c->animator && !isTarget(*rig, &c->animator->object())) added.emplace_back(&c->animator->object());
  rig->AddTargets(added);
}

void RagdollFailureBehavior::removeRescueGround() {
  if (invisibleRescueGroundToPreventInfiniteFall) engine::destroy(invisibleRescueGroundToPreventInfiniteFall.get());
  invisibleRescueGroundToPreventInfiniteFall = nullptr;
}

void RagdollFailureBehavior::setRecoverProgress(PlayerCharacter& player, float progress, float recoverDuration) {
  removeRescueGround();
  if (player.animator) player.animator->setSpeed(0.0f);
  // Mapping falls linearly while pins follow the player's ease: at 0.25 the mapping is 0.75.
  const float p = engine::math::clamp01(progress);
  if (engine::RagdollPuppet* puppet = player.puppet.get()) {
    puppet->setMappingWeight(1.0f - p);
    puppet->setPinWeight(engine::Easing::easedValue(0.0f, 1.0f, p, player.ease));
  }
  if (engine::math::approximately(p, 1.0f)) {
    engine::PuppetMuscle* muscle = player.getMainMuscle();
    CameraMultiTarget* rig = mainRig();
    engine::SceneObject* fallen = muscle && muscle->rigidbody() ? &muscle->rigidbody()->object() : nullptr;
    // Being a target marks the kick's change as still in force. The fallen body is removed below,
    // so further calls at full progress do not divide the padding again.
    if (rig && fallen && isTarget(*rig, fallen)) {
      rig->PaddingLeft /= kCameraPaddingScale;
      rig->PaddingRight /= kCameraPaddingScale;
      std::vector<engine::Ref<engine::SceneObject>> kept;
      for (const auto& t : rig->GetTargets())
        if (t.get() != fallen) kept.push_back(t);
      rig->SetTargets(std::move(kept));
    }
  }
  // The base gets the raw progress, not the clamped p.
  PlayerFailureBehavior::setRecoverProgress(player, progress, recoverDuration);
}

}  // namespace vandoly
