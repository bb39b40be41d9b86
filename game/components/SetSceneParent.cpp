/*
 * Finds the level from its own transform and moves up beside the level root; without a level
 * nothing changes.
 */
#include "game/components/SetSceneParent.h"

#include "game/common/TransformExtensions.h"

namespace vandoly {

void SetSceneParent::onActivate() {
  Level* level = TransformExtensions::findLevelParent(transform());
  if (!level) return;
  transform().setParent(level->transform().parent(), true);
}

}  // namespace vandoly
