/*
 * Pushes a control point that a move left inside the sphere straight out from the centre to the
 * surface, so a drag against the sphere slides over it.
 */
#include "game/posing/IKGuidePointSnapperKeepOutsideOfRadius.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePointSnapperKeepOutsideOfRadius, IKGuidePointSnapper> registration(
    "IKGuidePointSnapperKeepOutsideOfRadius", [](auto& t) {
      t.field("center", &IKGuidePointSnapperKeepOutsideOfRadius::center)
          .field("radius", &IKGuidePointSnapperKeepOutsideOfRadius::radius);
    });

}  // namespace

bool IKGuidePointSnapperKeepOutsideOfRadius::snapPosition(engine::Vec3, engine::Vec3 newPosition,
                                                          engine::Vec3& snappedPosition) {
  snappedPosition = newPosition;
  if (!center) return false;
  const engine::Vec3 c = center->position();
  // A point on the surface counts as outside, so a radius of 0 corrects nothing.
  if (engine::math::distance(newPosition, c) >= radius) return false;
  // With the centre at the origin and a radius of 2, a move to (1, 0, 0) becomes (2, 0, 0).
  snappedPosition = c + engine::math::normalized(newPosition - c) * radius;
  return true;
}

}  // namespace vandoly
