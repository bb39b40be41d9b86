#pragma once
// The animated pose under a solver. A solver writes its result into the bones;
// next frame the animation overwrites them, unless nothing animates them (no
// animator, a clip without those curves, a paused animator). So each solve
// must tell "the animation moved this bone" from "this bone still holds what I
// wrote": a bone whose local placement is exactly what the solver left gets
// its animated placement back before the solve, any other value is this
// frame's animation. Position and rotation are told apart separately, since an
// animation may write one and not the other. Solving then always starts from
// the animation, never from last frame's result, and a solver that stops hands
// the bones back.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimatedPose {
 public:
  // The bones whose local placement the solver writes. Hands back the old
  // ones first.
  void track(const std::vector<Transform*>& bones);

  // Before solving: every bone that still holds the solver's last result
  // takes its animated placement back; every other bone's placement is
  // remembered as this frame's animation.
  void beginSolve();
  // After solving: remembers what the solver wrote. Should any bone hold a
  // non-finite value, every bone takes its animated placement back first, so
  // a failed solve shows the animation rather than a broken pose.
  void endSolve();
  // The solver stops (disabled, weight to nothing, rig changed): bones that
  // still hold its result take their animated placement back.
  void release();

  size_t size() const { return bones_.size(); }

 private:
  struct Bone {
    Ref<Transform> transform;
    Vec3 animatedPosition{0.0f};
    Quat animatedRotation = identityRotation();
    Vec3 solvedPosition{0.0f};
    Quat solvedRotation = identityRotation();
  };
  // Puts back each part of the placement that still holds the solver's
  // value; with `record`, takes every other part as this frame's animation.
  static void handBack(Transform& t, Bone& b, bool record);
  bool allFinite() const;
  void putBackAnimated();

  std::vector<Bone> bones_;
  bool solved_ = false;  // the solved placements are valid
};

}  // namespace engine
