/*
 * Sets the layer once on start, so objects added below later are not covered.
 */
#include "game/timeline/BouncyObstacle.h"

#include "engine/physics/Physics.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

void BouncyObstacle::onStart() {
  TransformUtils::setLayerRecursively(transform(), engine::Physics::nameToLayer("BouncyObstacle"));
}

}  // namespace vandoly
