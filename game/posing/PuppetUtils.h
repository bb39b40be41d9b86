#pragma once
// Reaches the ragdoll's bones by Limb, and tweens a ragdoll puppet's weights.
// Each tween targets the puppet, so killing the puppet's tweens by target
// stops them, and it dies with it.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/puppet/BipedRagdollReferences.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/tween/Tweener.h"
#include "game/posing/Limb.h"

namespace vandoly {

class PuppetUtils {
 public:
  // From the biped references of the animator's humanoid bone map.
  static engine::Transform* getLimb(const engine::Animator& animator, Limb limb);
  // The reference bone of the same name; none outside 0..16 or when unset.
  static engine::Transform* getLimb(const engine::BipedRagdollReferences& references, Limb limb) {
    return references.bone(static_cast<int>(limb));
  }
  // Appends the target object of every muscle of `group`, in muscle order.
  static void findLimbSceneObjects(const engine::RagdollPuppet& puppet, engine::MuscleGroup group,
                                   std::vector<engine::Ref<engine::SceneObject>>& list);

  static engine::Tweener<float>& DOMappingWeight(engine::RagdollPuppet& target, float endValue, float duration);
  static engine::Tweener<float>& DOPinWeight(engine::RagdollPuppet& target, float endValue, float duration);
  static engine::Tweener<float>& DOMuscleWeight(engine::RagdollPuppet& target, float endValue, float duration);
};

}  // namespace vandoly
