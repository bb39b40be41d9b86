#include "game/posing/PuppetUtils.h"

#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

using Getter = float (engine::RagdollPuppet::*)() const;
using Setter = void (engine::RagdollPuppet::*)(float);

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

}  // namespace

engine::Transform* PuppetUtils::getLimb(const engine::Animator& animator, Limb limb) {
  return getLimb(engine::BipedRagdollReferences::fromAnimator(animator), limb);
}

void PuppetUtils::findLimbSceneObjects(const engine::RagdollPuppet& puppet, engine::MuscleGroup group,
                                       std::vector<engine::Ref<engine::SceneObject>>& list) {
  for (const engine::PuppetMuscle& muscle : puppet.muscles())
    if (muscle.group == group && muscle.target) list.emplace_back(&muscle.target->object());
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

}  // namespace vandoly
