#pragma once
// What the two distance constraints share: which of two objects gives way,
// from how far each moved since the previous tick, and where it goes.
#include "engine/math/Types.h"
#include "engine/math/Vector.h"

namespace vandoly::DistanceConstraint {

// True when A moves. bMovesToA always moves B; otherwise, with
// moreMovedGivesWay, the object that moved more gives way, else the one that
// moved less. Ties move B.
inline bool aGivesWay(const engine::Vec3& movedA, const engine::Vec3& movedB, bool bMovesToA, bool moreMovedGivesWay) {
  if (bMovesToA) return false;
  const float a = engine::math::magnitude(movedA);
  const float b = engine::math::magnitude(movedB);
  return moreMovedGivesWay ? a > b : a < b;
}

// On the line from the anchor through the mover, `distance` from the anchor;
// on the anchor itself when the two stand together.
inline engine::Vec3 placeAt(const engine::Vec3& anchor, const engine::Vec3& mover, float distance) {
  return anchor + engine::math::normalized(mover - anchor) * distance;
}

}  // namespace vandoly::DistanceConstraint
