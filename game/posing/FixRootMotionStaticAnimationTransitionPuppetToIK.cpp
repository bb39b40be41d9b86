/*
 * Runs once per activation: it finds the animator below the puppet's parent, moves that parent
 * onto the animator's world pose and stops root motion. If the puppet, the root, the animator or
 * the animator's parent is absent, nothing is changed.
 */
#include "game/posing/FixRootMotionStaticAnimationTransitionPuppetToIK.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"

namespace vandoly {
namespace {

using C = FixRootMotionStaticAnimationTransitionPuppetToIK;
const engine::TypeRegistration<C, engine::Behaviour> registration("FixRootMotionStaticAnimationTransitionPuppetToIK",
                                                                  [](auto& t) { t.field("puppet", &C::puppet); });

}  // namespace

void FixRootMotionStaticAnimationTransitionPuppetToIK::onActivate() {
  engine::Transform* root = puppet ? puppet->transform().parent() : nullptr;
  auto* animator = root ? TransformUtils::find<engine::Animator>(root, kAnimatorSearchDepth) : nullptr;
  engine::Transform* animatorParent = animator ? animator->transform().parent() : nullptr;
  if (!animator || !animatorParent) return;
  // All four values are copied before the first write, because moving the root carries the
  // transforms below it along and a later read would give the shifted world pose.
  const engine::Vec3 position = animator->transform().position();
  const engine::Quat rotation = animator->transform().rotation();
  const engine::Vec3 parentLocalPosition = animatorParent->localPosition();
  const engine::Quat parentLocalRotation = animatorParent->localRotation();
  root->setPosition(position);
  root->setRotation(rotation);
  animator->applyRootMotion = false;
  animatorParent->setLocalPosition(parentLocalPosition);
  animatorParent->setLocalRotation(parentLocalRotation);
}

}  // namespace vandoly
