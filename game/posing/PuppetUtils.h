#pragma once
// Reaches the ragdoll's bones by Limb.
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/puppet/BipedRagdollReferences.h"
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
};

}  // namespace vandoly
