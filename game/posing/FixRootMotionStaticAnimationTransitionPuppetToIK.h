#pragma once
// On activation keeps a figure where its root motion had carried it once the
// root motion stops: the character root (the puppet's parent) moves onto the
// animator's world pose, the animator's root motion is switched off and the
// animator's parent keeps its local pose.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class FixRootMotionStaticAnimationTransitionPuppetToIK : public engine::Behaviour {
 public:
  static constexpr int kAnimatorSearchDepth = 5;

  engine::Ref<engine::RagdollPuppet> puppet;

  void onActivate() override;
};

}  // namespace vandoly
