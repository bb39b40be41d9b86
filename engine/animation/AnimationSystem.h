#pragma once
// The animation module's per-world state: the live animators and legacy clip
// players, advanced once a frame by the frame's scaled time. Animators and
// players join when they become live and leave when they stop.
//
//   FramePhase::Animation   every enabled animator, then every player: advance
//                           and pose (and clip events)
//   FramePhase::RootMotion  every animator advanced this frame hands over its
//                           root motion
#include <vector>

#include "engine/runtime/World.h"

namespace engine {

class Animator;
class LegacyClipPlayer;

class AnimationSystem : public WorldSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The current World's system, made on first use; null outside any World.
  static AnimationSystem* current();
  // The current World's system only when it exists (for leaving, which must
  // not make one while a world shuts down).
  static AnimationSystem* existing();

  void add(Animator& animator);
  void remove(Animator& animator);
  void add(LegacyClipPlayer& player);
  void remove(LegacyClipPlayer& player);
  size_t animatorCount() const { return animators_.size() - animatorHoles_; }

  // The two hooks' work, by `dt` seconds of scaled time.
  void animate(float dt);
  void handOverRootMotion();

 private:
  template <typename T>
  void insert(std::vector<T*>& list, T& item);
  template <typename T>
  void erase(std::vector<T*>& list, size_t& holes, T& item);
  template <typename T>
  void compact(std::vector<T*>& list, size_t& holes);

  World& world_;
  std::vector<int> hooks_;
  // Entries that stop being live become null until the next compaction, so
  // a walk may lose members safely.
  std::vector<Animator*> animators_;
  size_t animatorHoles_ = 0;
  std::vector<LegacyClipPlayer*> players_;
  size_t playerHoles_ = 0;
};

}  // namespace engine
