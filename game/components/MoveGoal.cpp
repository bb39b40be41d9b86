/*
 * Works out where a move ends and stops the tweens a mover has collected, holding no state of its
 * own: both work on what the caller passes in.
 */
#include "game/components/MoveGoal.h"

namespace vandoly {

engine::Vec3 MoveGoal::position(const engine::Transform& reference, const engine::Transform& moved, bool localSpace,
                                const engine::Vec3& multiplier, IgnoredAxes ignored) {
  // A reference at (2, 3, 4) with multiplier (1, 0, 2) gives (2, 0, 8).
  engine::Vec3 goal = (localSpace ? reference.localPosition() : reference.position()) * multiplier;
  const engine::Vec3 current = localSpace ? moved.localPosition() : moved.position();
  // Done after the multiplication, so an ignored coordinate is never scaled: with y ignored and
  // the moved object at y 5, (2, 0, 8) becomes (2, 5, 8).
  if (ignored.x) goal.x = current.x;
  if (ignored.y) goal.y = current.y;
  if (ignored.z) goal.z = current.z;
  return goal;
}

void MoveGoal::killAll(std::vector<engine::TweenHandle>& tweens) {
  for (engine::TweenHandle& tween : tweens) tween.kill();
  tweens.clear();
}

}  // namespace vandoly
