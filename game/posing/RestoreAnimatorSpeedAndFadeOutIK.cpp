/*
 * Hands a posed character back to its animation on activation. The speed is restored directly,
 * while the solver and the puppet are released by fade components added to this object, each only
 * if its counterpart is found. Without an animator none of this happens, not even the puppet's
 * fade.
 */
#include "game/posing/RestoreAnimatorSpeedAndFadeOutIK.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/common/TransformUtils.h"
#include "game/posing/FadeInPuppetMappingWeight.h"
#include "game/posing/TransitionFromIKToAnimation.h"

namespace vandoly {
namespace {

using C = RestoreAnimatorSpeedAndFadeOutIK;
const engine::TypeRegistration<C, engine::Behaviour> registration("RestoreAnimatorSpeedAndFadeOutIK", [](auto& t) {
  t.field("animator", &C::animator).field("animationTrigger", &C::animationTrigger);
});

}  // namespace

void RestoreAnimatorSpeedAndFadeOutIK::onActivate() {
  if (!missing_.check(animator, *this, "animator")) return;
  animator->setSpeed(1.0f);
  if (engine::BipedIK* solver = animator->object().getComponent<engine::BipedIK>()) {
    auto* fade = object().addComponent<TransitionFromIKToAnimation>();
    // Set after addComponent() has returned, so the fade cannot read these fields while it is
    // being created.
    fade->animator = animator;
    fade->ik = solver;
  }
  // Searches from the parent, one level deep, so a puppet has to be close to this object to be
  // found.
  if (engine::RagdollPuppet* puppet = TransformUtils::find<engine::RagdollPuppet>(transform().parent(), 1, false)) {
    auto* fade = object().addComponent<FadeInPuppetMappingWeight>();
    fade->puppet = puppet;
    fade->mappingWeight = 0.0f;
  }
  if (!animationTrigger.empty()) animator->setTrigger(animationTrigger);
}

}  // namespace vandoly
