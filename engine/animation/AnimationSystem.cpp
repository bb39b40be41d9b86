#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyClipPlayer.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  hooks_.push_back(world.addHook(FramePhase::Animation, [this] { animate(Time::deltaTime()); }));
  hooks_.push_back(world.addHook(FramePhase::RootMotion, [this] { handOverRootMotion(); }));
}

AnimationSystem::~AnimationSystem() {
  for (int id : hooks_) world_.removeHook(id);
  for (Animator* a : animators_)
    if (a) a->systemSlot_ = -1;
  for (LegacyClipPlayer* p : players_)
    if (p) p->systemSlot_ = -1;
}

AnimationSystem* AnimationSystem::current() { return World::currentSystem<AnimationSystem>(); }
AnimationSystem* AnimationSystem::existing() { return World::existingSystem<AnimationSystem>(); }

template <typename T>
void AnimationSystem::insert(std::vector<T*>& list, T& item) {
  if (item.systemSlot_ >= 0) return;
  item.systemSlot_ = static_cast<int>(list.size());
  list.push_back(&item);
}

template <typename T>
void AnimationSystem::erase(std::vector<T*>& list, size_t& holes, T& item) {
  const int slot = item.systemSlot_;
  if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != &item) return;
  list[slot] = nullptr;
  item.systemSlot_ = -1;
  ++holes;
}

template <typename T>
void AnimationSystem::compact(std::vector<T*>& list, size_t& holes) {
  if (holes == 0) return;
  size_t out = 0;
  for (T* item : list) {
    if (!item) continue;
    item->systemSlot_ = static_cast<int>(out);
    list[out++] = item;
  }
  list.resize(out);
  holes = 0;
}

void AnimationSystem::add(Animator& animator) { insert(animators_, animator); }
void AnimationSystem::remove(Animator& animator) { erase(animators_, animatorHoles_, animator); }
void AnimationSystem::add(LegacyClipPlayer& player) { insert(players_, player); }
void AnimationSystem::remove(LegacyClipPlayer& player) { erase(players_, playerHoles_, player); }

void AnimationSystem::animate(float dt) {
  compact(animators_, animatorHoles_);
  compact(players_, playerHoles_);
  // By index over the members at the start: ones joining now start next frame.
  const size_t animatorCount = animators_.size();
  for (size_t i = 0; i < animatorCount; ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    a->advancedThisFrame_ = a->enabled();
    if (a->advancedThisFrame_) a->advance(dt);
  }
  const size_t playerCount = players_.size();
  for (size_t i = 0; i < playerCount; ++i)
    if (LegacyClipPlayer* p = players_[i]) p->advance(dt);
}

void AnimationSystem::handOverRootMotion() {
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a || !a->advancedThisFrame_) continue;
    a->advancedThisFrame_ = false;
    a->handOverRootMotion();
  }
}

}  // namespace engine
