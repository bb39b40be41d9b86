#include "game/components/TransferOrientationToParent.h"

#include "engine/math/Rotation.h"

namespace vandoly {

void TransferOrientationToParent::onActivate() {
  if (!child) return;
  engine::Transform* parent = child->parent();
  if (!parent) return;
  // Both read before the parent moves, which carries the child with it.
  const engine::Quat rotation = child->rotation();
  const engine::Vec3 position = child->position();
  parent->setRotation(rotation);
  parent->setPosition(position);
  child->setLocalRotation(engine::identityRotation());
  child->setLocalPosition(engine::Vec3(0.0f));
}

}  // namespace vandoly
