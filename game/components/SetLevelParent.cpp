/*
 * Searches for the level from this component's own transform, even when child names an object
 * elsewhere, then reparents.
 */
#include "game/components/SetLevelParent.h"

#include "game/common/TransformExtensions.h"

namespace vandoly {

void SetLevelParent::setLevelParent() {
  Level* level = TransformExtensions::findLevelParent(transform());
  if (!level) return;
  engine::Transform& moved = child ? *child : transform();
  moved.setParent(&level->transform(), true);
}

}  // namespace vandoly
