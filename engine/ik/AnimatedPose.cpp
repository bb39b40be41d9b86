/*
 * Keeps two placements for each tracked bone, the animation's and the solver's, and swaps them
 * around a solve. After track, each frame calls beginSolve, lets the solver write, then calls
 * endSolve; release ends the cycle. solved_ says whether the solver's placements can be compared
 * against.
 */
#include "engine/ik/AnimatedPose.h"

#include "engine/ik/SafeValues.h"

namespace engine {

void AnimatedPose::track(const std::vector<Transform*>& bones) {
  // Must come before the clear, which discards the animated placements it restores.
  release();
  bones_.clear();
  bones_.reserve(bones.size());
  for (Transform* t : bones) bones_.push_back(Bone{t});
}

void AnimatedPose::handBack(Transform& t, Bone& b, bool record) {
  // Exact comparisons on purpose: any change at all came from someone else.
  if (t.localPosition() == b.solvedPosition) t.setLocalPosition(b.animatedPosition);
  else if (record) b.animatedPosition = t.localPosition();
  if (t.localRotation() == b.solvedRotation) t.setLocalRotation(b.animatedRotation);
  else if (record) b.animatedRotation = t.localRotation();
}

void AnimatedPose::beginSolve() {
  for (Bone& b : bones_) {
    Transform* t = b.transform.get();
    if (!t) continue;
    if (solved_) {
      handBack(*t, b, true);
    } else {
      // With no earlier result to recognise, the current placement counts as animation.
      b.animatedPosition = t->localPosition();
      b.animatedRotation = t->localRotation();
    }
  }
}

bool AnimatedPose::allFinite() const {
  for (const Bone& b : bones_)
    if (const Transform* t = b.transform.get())
      if (!ik::isFinite(t->localPosition()) || !ik::isUsableRotation(t->localRotation())) return false;
  return true;
}

void AnimatedPose::putBackAnimated() {
  for (Bone& b : bones_)
    if (Transform* t = b.transform.get()) {
      t->setLocalPosition(b.animatedPosition);
      t->setLocalRotation(b.animatedRotation);
    }
}

void AnimatedPose::endSolve() {
  if (!allFinite()) putBackAnimated();
  for (Bone& b : bones_) {
    if (Transform* t = b.transform.get()) {
      // Read back from the transform because handBack compares exactly with what these getters
      // return.
      b.solvedPosition = t->localPosition();
      b.solvedRotation = t->localRotation();
    }
  }
  solved_ = true;
}

void AnimatedPose::release() {
  if (!solved_) return;
  for (Bone& b : bones_)
    if (Transform* t = b.transform.get()) handBack(*t, b, false);
  solved_ = false;
}

}  // namespace engine
