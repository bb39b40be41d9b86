/*
 * Finds a limb's bone, muscle or behaviour, and builds tweens for puppet-wide values. Lookups go
 * from a Limb to a bone through the target animator, and from there to the muscle that has this
 * bone as its target. The tweens are made on the puppet, yet their callbacks hold a Ref and test
 * it at each call, so a tick without the puppet or its target root writes nothing.
 */
#include "game/posing/PuppetUtils.h"

#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"

namespace vandoly {
namespace {

using Getter = float (engine::RagdollPuppet::*)() const;
using Setter = void (engine::RagdollPuppet::*)(float);

// The value is chosen by a pair of member pointers, so the three public weight tweens differ only
// in what they pass. The lambdas capture the Ref by value because they run after this call has
// returned.
engine::Tweener<float>& tweenWeight(engine::RagdollPuppet& target, Getter get, Setter set, float endValue,
                                    float duration) {
  engine::Ref<engine::RagdollPuppet> puppet = &target;
  return engine::Tweens::makeOn<float>(
      target, [puppet, get] { return puppet ? (puppet.get()->*get)() : 0.0f; },
      [puppet, set](float w) {
        if (puppet) (puppet.get()->*set)(w);
      },
      endValue, duration);
}

// Looked up afresh at each tick, so a target root replaced or removed while a tween runs is
// respected.
engine::Transform* targetRootOf(const engine::Ref<engine::RagdollPuppet>& puppet) {
  return puppet ? puppet->targetRoot.get() : nullptr;
}

}  // namespace

engine::SceneObject* PuppetUtils::findLimbSceneObject(const engine::RagdollPuppet& puppet, engine::MuscleGroup group) {
  // The first muscle of the group decides: if it has no target the answer is null, even when a
  // later muscle of that group has one.
  for (const engine::PuppetMuscle& muscle : puppet.muscles())
    if (muscle.group == group) return muscle.target ? &muscle.target->object() : nullptr;
  return nullptr;
}

void PuppetUtils::findLimbSceneObjects(const engine::RagdollPuppet& puppet, engine::MuscleGroup group,
                                       std::vector<engine::SceneObject*>& objs) {
  // The list is not cleared, so several groups can be gathered into one; muscles without a target
  // add nothing.
  for (const engine::PuppetMuscle& muscle : puppet.muscles())
    if (muscle.group == group && muscle.target) objs.push_back(&muscle.target->object());
}

Limb PuppetUtils::convertIKEffectorToLimb(engine::BipedEffector effector) {
  using E = engine::BipedEffector;
  switch (effector) {
    case E::LeftShoulder: return Limb::LeftUpperArm;
    case E::RightShoulder: return Limb::RightUpperArm;
    case E::LeftThigh: return Limb::LeftUpperLeg;
    case E::RightThigh: return Limb::RightUpperLeg;
    case E::LeftHand: return Limb::LeftHand;
    case E::RightHand: return Limb::RightHand;
    case E::LeftFoot: return Limb::LeftFoot;
    case E::RightFoot: return Limb::RightFoot;
    default: return Limb::Spine;
  }
}

engine::Transform* PuppetUtils::getLimb(const engine::Animator& animator, Limb limb) {
  return getLimb(engine::BipedRagdollReferences::fromAnimator(animator), limb);
}

engine::PuppetMuscle* PuppetUtils::getLimbMuscle(engine::RagdollPuppet& puppet, Limb limb) {
  const engine::Animator* animator = puppet.targetAnimator.get();
  const engine::Transform* bone = animator ? getLimb(*animator, limb) : nullptr;
  // Must come before the loop: a null bone would otherwise match the first muscle that has no
  // target.
  if (!bone) return nullptr;
  for (engine::PuppetMuscle& muscle : puppet.muscles())
    if (muscle.target.get() == bone) return &muscle;
  return nullptr;
}

engine::PuppetBehaviour* PuppetUtils::getPuppetBehavior(const engine::RagdollPuppet& target) {
  // The search starts one level up, so it can also reach siblings of the puppet; a puppet without
  // a parent yields null.
  const engine::Transform* parent = target.transform().parent();
  return parent ? TransformUtils::find<engine::PuppetBehaviour>(parent, kBehaviourSearchDepth) : nullptr;
}

engine::Tweener<float>& PuppetUtils::DOMappingWeight(engine::RagdollPuppet& target, float endValue, float duration) {
  return tweenWeight(target, &engine::RagdollPuppet::mappingWeight, &engine::RagdollPuppet::setMappingWeight, endValue,
                     duration);
}

engine::Tweener<float>& PuppetUtils::DOPinWeight(engine::RagdollPuppet& target, float endValue, float duration) {
  return tweenWeight(target, &engine::RagdollPuppet::pinWeight, &engine::RagdollPuppet::setPinWeight, endValue,
                     duration);
}

engine::Tweener<float>& PuppetUtils::DOMuscleWeight(engine::RagdollPuppet& target, float endValue, float duration) {
  return tweenWeight(target, &engine::RagdollPuppet::muscleWeight, &engine::RagdollPuppet::setMuscleWeight, endValue,
                     duration);
}

engine::Tweener<engine::Vec3>& PuppetUtils::DOMoveTarget(engine::RagdollPuppet& target, engine::Vec3 position,
                                                         float delay) {
  engine::Ref<engine::RagdollPuppet> puppet = &target;
  return engine::Tweens::makeOn<engine::Vec3>(
      target,
      [puppet, position] {
        engine::Transform* root = targetRootOf(puppet);
        // Without a root the start value equals the end value, so the tween has no distance to
        // cover.
        return root ? root->position() : position;
      },
      [puppet](engine::Vec3 p) {
        if (engine::Transform* root = targetRootOf(puppet)) root->setPosition(p);
      },
      position, delay);
}

engine::Tweener<engine::Quat>& PuppetUtils::DORotateTarget(engine::RagdollPuppet& target, engine::Quat rotation,
                                                           float delay) {
  engine::Ref<engine::RagdollPuppet> puppet = &target;
  return engine::Tweens::makeOn<engine::Quat>(
      target,
      [puppet, rotation] {
        engine::Transform* root = targetRootOf(puppet);
        return root ? root->rotation() : rotation;
      },
      [puppet](engine::Quat q) {
        if (engine::Transform* root = targetRootOf(puppet)) root->setRotation(q);
      },
      rotation, delay);
}

}  // namespace vandoly
