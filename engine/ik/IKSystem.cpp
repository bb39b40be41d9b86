#include "engine/ik/IKSystem.h"

#include <algorithm>

#include "engine/ik/BipedIK.h"
#include "engine/ik/FABRIKChain.h"

namespace engine {
namespace {

template <typename T>
void addOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <typename T>
void removeFrom(std::vector<T*>& list, T& item) {
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

IKSystem::IKSystem(World& world) : world_(world), hook_(world.addHook(FramePhase::IK, [this] { solveAll(); })) {}

IKSystem::~IKSystem() { world_.removeHook(hook_); }

void IKSystem::add(BipedIK& solver) { addOnce(bipeds_, solver); }
void IKSystem::remove(BipedIK& solver) { removeFrom(bipeds_, solver); }
void IKSystem::add(FABRIKChain& chain) { addOnce(chains_, chain); }
void IKSystem::remove(FABRIKChain& chain) { removeFrom(chains_, chain); }

void IKSystem::solveAll() {
  // Solving calls no game code, so the lists cannot change under the loops.
  for (BipedIK* solver : bipeds_) solver->solve();
  for (FABRIKChain* chain : chains_) chain->solve();
}

}  // namespace engine
