/*
 * The update callbacks filter on updateType and share sync(), which copies each switched-on part
 * and does nothing while either transform is unset.
 */
#include "game/components/SyncTransforms.h"

namespace vandoly {

void SyncTransforms::onStart() {
  // With from at x = 2 and to at x = 5 the offset is 3, so from at 4 later puts to at 7.
  if (from && to) originalPositionOffset = to->position() - from->position();
}

void SyncTransforms::onUpdate() {
  if (updateType == engine::UpdateType::Normal) sync();
}

void SyncTransforms::onLateUpdate() {
  if (updateType == engine::UpdateType::Late) sync();
}

void SyncTransforms::sync() {
  engine::Transform* source = from.get();
  engine::Transform* written = to.get();
  if (!source || !written) return;
  if (position)
    written->setPosition(source->position() + (maintainOriginalOffset ? originalPositionOffset : engine::Vec3(0.0f)));
  if (rotation) written->setRotation(source->rotation());
  if (scale) written->setLocalScale(source->localScale());
}

}  // namespace vandoly
