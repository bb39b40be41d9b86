#include "game/posing/PuppetUtils.h"

namespace vandoly {

engine::Transform* PuppetUtils::getLimb(const engine::Animator& animator, Limb limb) {
  return getLimb(engine::BipedRagdollReferences::fromAnimator(animator), limb);
}

}  // namespace vandoly
