#pragma once
// Frames the limbs of a ragdoll puppet: for each listed muscle group, in list
// order, the bones of that group's muscles in muscle order. Runs once from a
// routine on activation, at the end of that frame with assignAtEndOfFrame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/PuppetTypes.h"
#include "engine/runtime/Routine.h"

namespace engine {
class RagdollPuppet;
}

namespace vandoly {

class AssignRagdollLimbsToCameraMultiTarget : public engine::Behaviour {
 public:
  std::vector<engine::MuscleGroup> limbs;
  bool keepExistingTargets = false;
  engine::Ref<engine::RagdollPuppet> puppet;
  bool assignAtEndOfFrame = true;

  void onActivate() override;

 private:
  engine::Routine doAssign();
  void assign();
};

}  // namespace vandoly
