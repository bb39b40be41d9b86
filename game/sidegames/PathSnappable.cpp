/*
 * Replaces a prop's pose with one taken from a path point. The generator switches position and
 * rotation separately, and each gets its own random draw.
 */
#include "game/sidegames/PathSnappable.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "game/common/RandomUtils.h"
#include "game/sidegames/SnapToPathGenerator.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PathSnappable, engine::Behaviour> registration("PathSnappable", [](auto& t) {
  t.field("enableSnapping", &PathSnappable::enableSnapping);
});

}  // namespace

void PathSnappable::snapToPath(const SnapToPathGenerator& generator, const PathOrientation& o) {
  if (!enableSnapping) return;
  if (generator.snapPosition) {
    const float r = RandomUtils::getRange(-1.0f, 1.0f);
    // r scales the variance: 0.5 with r = -0.6 shifts the prop 0.3 against the normal.
    transform().setPosition(o.position + o.normal * r * generator.positionRandomVariance);
  }
  if (generator.snapRotation) {
    const float r = RandomUtils::getRange(-1.0f, 1.0f);
    // Multiplied on the right, so the yaw turns about the path frame's own up axis.
    transform().setRotation(o.rotation * engine::math::angleAxis(r * generator.rotationRandomVariance, engine::kUp));
  }
}

}  // namespace vandoly
