#include "engine/puppet/PuppetSystem.h"

#include <algorithm>

#include "engine/puppet/RagdollPuppet.h"

namespace engine {

PuppetSystem::PuppetSystem(World& world)
    : world_(world),
      handBackHook_(world.addHook(FramePhase::RootMotion, [this] {
        for (RagdollPuppet* p : puppets_) p->handBackBones();
      })),
      mapHook_(world.addHook(FramePhase::Puppet, [this] {
        for (RagdollPuppet* p : puppets_) p->readTargetsAndMap();
      })) {}

PuppetSystem::~PuppetSystem() {
  world_.removeHook(handBackHook_);
  world_.removeHook(mapHook_);
}

void PuppetSystem::add(RagdollPuppet& puppet) {
  if (std::find(puppets_.begin(), puppets_.end(), &puppet) == puppets_.end()) puppets_.push_back(&puppet);
}

void PuppetSystem::remove(RagdollPuppet& puppet) {
  puppets_.erase(std::remove(puppets_.begin(), puppets_.end(), &puppet), puppets_.end());
}

}  // namespace engine
