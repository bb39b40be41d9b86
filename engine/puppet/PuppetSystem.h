#pragma once
// Runs the frame parts of every live ragdoll puppet of one World: before the
// IK phase it hands the bones back to the pose under the puppet (so solvers
// below it start from their own input), and in the Puppet phase (after IK) it
// reads the animated targets and maps the ragdoll onto the bones. The fixed
// step work is the puppets' own onFixedUpdate, before each physics step.
#include "engine/runtime/LiveList.h"
#include "engine/runtime/World.h"

namespace engine {

class RagdollPuppet;

class PuppetSystem : public WorldSystem {
 public:
  explicit PuppetSystem(World& world);
  ~PuppetSystem() override;

  void add(RagdollPuppet& puppet);
  void remove(RagdollPuppet& puppet);

 private:
  World& world_;
  int handBackHook_;
  int mapHook_;
  LiveList<RagdollPuppet> puppets_;
};

}  // namespace engine
