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

#include "engine/runtime/LiveList.h"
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

  void add(Animator& animator);
  void remove(Animator& animator);
  void add(LegacyClipPlayer& player);
  void remove(LegacyClipPlayer& player);

  // The two hooks' work, by `dt` seconds of scaled time.
  void animate(float dt);
  void handOverRootMotion();

 private:
  World& world_;
  std::vector<int> hooks_;
  // Clip events and root motion may switch members off in the middle of a walk.
  LiveList<Animator> animators_;
  LiveList<LegacyClipPlayer> players_;
};

}  // namespace engine
