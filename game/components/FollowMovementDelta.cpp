/*
 * Moves the follower by the followed object's displacement between ticks. Each update callback
 * compares updateType and at most one phase ticks; the end-of-frame phase runs in a routine
 * started on activation. The ticks share lastFollowedObjectPosition.
 */
#include "game/components/FollowMovementDelta.h"

namespace vandoly {

void FollowMovementDelta::onActivate() {
  if (updateType == UpdateType::EndOfFrame) startRoutine(doTickAtEndOfFrames());
}

void FollowMovementDelta::onUpdate() {
  if (updateType == UpdateType::EveryFrame) tick();
}

void FollowMovementDelta::onFixedUpdate() {
  if (updateType == UpdateType::PhysicsStep) tick();
}

void FollowMovementDelta::onLateUpdate() {
  if (updateType == UpdateType::AfterAnimation) tick();
}

engine::Routine FollowMovementDelta::doTickAtEndOfFrames() {
  while (true) {
    co_await engine::endOfFrame();
    // Checked on every pass, since updateType can change while the loop runs; the loop then idles
    // instead of ending.
    if (updateType == UpdateType::EndOfFrame) tick();
  }
}

void FollowMovementDelta::tick() {
  if (!followedObject || !followingObject) return;
  const engine::Vec3 followed = followedObject->position();
  if (!initialized) {
    lastFollowedObjectPosition = followed;
    initialized = true;
    return;
  }
  const engine::Vec3 last = lastFollowedObjectPosition;
  // Stored before the filtering, so movement dropped on an axis is gone for good and is not made
  // up by a later tick.
  lastFollowedObjectPosition = followed;
  const engine::Vec3 following = followingObject->position();
  const bool towards[3] = {followedMustMoveTowards.x, followedMustMoveTowards.y, followedMustMoveTowards.z};
  const bool outwards[3] = {followedMustMoveOutwards.x, followedMustMoveOutwards.y, followedMustMoveOutwards.z};
  engine::Vec3 applied(0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = followed[axis] - following[axis];
    const float delta = (followed[axis] - last[axis]) * scale[axis];
    // Followed at 5, last at 4, follower at 3, scale 1: offset 2 and delta 1 share a sign, so it
    // is outward. A zero offset or delta is not outward, and a negative scale flips the result
    // because delta is already scaled.
    const bool outward = isDirectionMatching(offset, delta);
    const bool dropped = outward ? outwards[axis] : towards[axis];
    applied[axis] = dropped ? 0.0f : delta;
  }
  followingObject->setPosition(following + applied);
}

}  // namespace vandoly
