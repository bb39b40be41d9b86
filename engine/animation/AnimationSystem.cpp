/*
 * Drives the live animators and legacy players from two frame hooks. advancedThisFrame_ links the
 * phases: animate() sets it and handOverRootMotion() consumes it.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyClipPlayer.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  hooks_.push_back(world.addHook(FramePhase::Animation, [this] { animate(Time::deltaTime()); }));
  hooks_.push_back(world.addHook(FramePhase::RootMotion, [this] { handOverRootMotion(); }));
}

AnimationSystem::~AnimationSystem() {
  // The hooks capture this, so they must not outlive the system.
  for (int id : hooks_) world_.removeHook(id);
}

void AnimationSystem::add(Animator& animator) { animators_.add(animator); }
void AnimationSystem::remove(Animator& animator) { animators_.remove(animator); }
void AnimationSystem::add(LegacyClipPlayer& player) { players_.add(player); }
void AnimationSystem::remove(LegacyClipPlayer& player) { players_.remove(player); }

void AnimationSystem::animate(float dt) {
  animators_.forEach([dt](Animator& a) {
    // Remembered before advancing, so an animator switched off by its own clip event still hands
    // over this frame's motion.
    a.advancedThisFrame_ = a.enabled();
    if (a.advancedThisFrame_) a.advance(dt);
  });
  players_.forEach([dt](LegacyClipPlayer& p) { p.advance(dt); });
}

void AnimationSystem::handOverRootMotion() {
  animators_.forEach([](Animator& a) {
    if (!a.advancedThisFrame_) return;
    // Cleared first, because the handover may destroy the animator.
    a.advancedThisFrame_ = false;
    a.handOverRootMotion();
  });
}

}  // namespace engine
