#pragma once
// Solves every live biped solver and FABRIK chain of one World in the IK phase
// of the frame: after the animation and root motion, before late update,
// rendering and the routines waiting for the end of the frame, so those read
// solved bones. Bipeds first (in activation order), then chains, so a chain
// hanging from a hand follows the solved hand.
#include "engine/runtime/LiveList.h"
#include "engine/runtime/World.h"

namespace engine {

class BipedIK;
class FABRIKChain;

class IKSystem : public WorldSystem {
 public:
  explicit IKSystem(World& world);
  ~IKSystem() override;

  // The live solvers register themselves; a solver is never listed twice.
  void add(BipedIK& solver);
  void remove(BipedIK& solver);
  void add(FABRIKChain& chain);
  void remove(FABRIKChain& chain);

  void solveAll();

 private:
  World& world_;
  int hook_;
  LiveList<BipedIK> bipeds_;
  LiveList<FABRIKChain> chains_;
};

}  // namespace engine
