#pragma once
// On activation the figure lets go of its IK and hangs from a joint: the IK
// is switched off, the joint's object switched on, and the puppet fully
// mapped, limp (pin 0) and at full muscle strength.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class TransitionFromIKToHangingRagdoll : public engine::Behaviour {
 public:
  engine::Ref<engine::BipedIK> ik;
  engine::Ref<engine::Transform> configuredJoint;  // the object of the joint the figure hangs from
  engine::Ref<engine::RagdollPuppet> puppet;

  void onActivate() override;
};

}  // namespace vandoly
