/*
 * Keeps the lists of live bipeds and chains and solves them from a hook in the World's IK phase.
 */
#include "engine/ik/IKSystem.h"

#include "engine/ik/BipedIK.h"
#include "engine/ik/FABRIKChain.h"

namespace engine {

IKSystem::IKSystem(World& world) : world_(world), hook_(world.addHook(FramePhase::IK, [this] { solveAll(); })) {}

// The hook captures this, so it must leave the World before the object is gone.
IKSystem::~IKSystem() { world_.removeHook(hook_); }

void IKSystem::add(BipedIK& solver) { bipeds_.add(solver); }
void IKSystem::remove(BipedIK& solver) { bipeds_.remove(solver); }
void IKSystem::add(FABRIKChain& chain) { chains_.add(chain); }
void IKSystem::remove(FABRIKChain& chain) { chains_.remove(chain); }

void IKSystem::solveAll() {
  bipeds_.forEach([](BipedIK& solver) { solver.solve(); });
  chains_.forEach([](FABRIKChain& chain) { chain.solve(); });
}

}  // namespace engine
