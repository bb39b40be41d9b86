/*
 * Forwards two phases of the world's frame to each registered puppet.
 */
#include "engine/puppet/PuppetSystem.h"

#include "engine/puppet/RagdollPuppet.h"

namespace engine {

PuppetSystem::PuppetSystem(World& world)
    : world_(world),
      handBackHook_(world.addHook(FramePhase::RootMotion, [this] {
        puppets_.forEach([](RagdollPuppet& p) { p.handBackBones(); });
      })),
      mapHook_(world.addHook(FramePhase::Puppet, [this] {
        puppets_.forEach([](RagdollPuppet& p) { p.readTargetsAndMap(); });
      })) {}

// Both hooks capture this and walk puppets_, so they are removed before the list is destroyed; a
// later frame would otherwise call into it.
PuppetSystem::~PuppetSystem() {
  world_.removeHook(handBackHook_);
  world_.removeHook(mapHook_);
}

void PuppetSystem::add(RagdollPuppet& puppet) { puppets_.add(puppet); }
void PuppetSystem::remove(RagdollPuppet& puppet) { puppets_.remove(puppet); }

}  // namespace engine
