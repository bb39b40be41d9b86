/*
 * Walks up the parent chain and reparents to the ancestor found, doing nothing for a negative
 * grandCount.
 */
#include "game/components/SetGrandparentAsParent.h"

namespace vandoly {

void SetGrandparentAsParent::onActivate() {
  if (grandCount < 0) return;
  engine::Transform& moved = optionalTransform ? *optionalTransform : transform();
  engine::Transform* ancestor = &moved;
  // With grandCount 1, level 0 reaches the parent and level 1 the grandparent.
  for (int level = 0; level <= grandCount && ancestor; ++level) ancestor = ancestor->parent();
  if (ancestor) moved.setParent(ancestor, true);
}

}  // namespace vandoly
