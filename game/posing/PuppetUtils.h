#pragma once
// Reaches a ragdoll puppet by Limb and by muscle group, tweens its weights
// and finds its balance behaviour. Each tween targets the puppet, so killing
// the puppet's tweens by target stops them, and it dies with it.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedEffector.h"
#include "engine/puppet/BipedRagdollReferences.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/tween/Tweener.h"
#include "game/posing/Limb.h"

namespace vandoly {

class PuppetUtils {
 public:
  static constexpr int kBehaviourSearchDepth = 5;

  // The target bone object of the first muscle (in muscle order) of `group`;
  // none when no muscle matches.
  static engine::SceneObject* findLimbSceneObject(const engine::RagdollPuppet& puppet, engine::MuscleGroup group);
  // Appends the target bone object of every muscle of `group`, in muscle order.
  static void findLimbSceneObjects(const engine::RagdollPuppet& puppet, engine::MuscleGroup group,
                                   std::vector<engine::SceneObject*>& objs);
  // Shoulders and thighs are the upper arms and legs, hands and feet
  // themselves; Body and anything else is the spine.
  static Limb convertIKEffectorToLimb(engine::BipedEffector effector);

  // From the biped references of the animator's humanoid bone map.
  static engine::Transform* getLimb(const engine::Animator& animator, Limb limb);
  // The reference bone of the same name; none outside 0..16 or when unset.
  static engine::Transform* getLimb(const engine::BipedRagdollReferences& references, Limb limb) {
    return references.bone(static_cast<int>(limb));
  }
  // The first muscle whose target is the limb's bone of the puppet's target
  // animator; none without an animator, a bone or such a muscle.
  static engine::PuppetMuscle* getLimbMuscle(engine::RagdollPuppet& puppet, Limb limb);
  // The first active puppet behaviour below the puppet's parent (depth 5).
  static engine::PuppetBehaviour* getPuppetBehavior(const engine::RagdollPuppet& target);

  static engine::Tweener<float>& DOMappingWeight(engine::RagdollPuppet& target, float endValue, float duration);
  static engine::Tweener<float>& DOPinWeight(engine::RagdollPuppet& target, float endValue, float duration);
  static engine::Tweener<float>& DOMuscleWeight(engine::RagdollPuppet& target, float endValue, float duration);
  // The puppet's target root to a world position or rotation over `delay`
  // seconds; a puppet without a target root is left alone.
  static engine::Tweener<engine::Vec3>& DOMoveTarget(engine::RagdollPuppet& target, engine::Vec3 position, float delay);
  static engine::Tweener<engine::Quat>& DORotateTarget(engine::RagdollPuppet& target, engine::Quat rotation,
                                                       float delay);
};

}  // namespace vandoly
