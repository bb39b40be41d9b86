/*
 * Runs the same reparenting step either directly on activation or from a routine that first waits
 * for the frame's end.
 */
#include "game/components/SetParent.h"

#include "engine/core/SceneObject.h"

namespace vandoly {

void SetParent::onActivate() {
  if (waitForEndOfFrame)
    startRoutine(doSetParentAtEndOfFrame());
  else
    setParent();
}

engine::Routine SetParent::doSetParentAtEndOfFrame() {
  co_await engine::endOfFrame();
  setParent();
}

void SetParent::setParent() {
  engine::Transform* moved = child.get();
  engine::Transform* newParent = parent.get();
  if (!moved || !newParent) return;
  // Saved first, because reparenting with the world placement kept recomputes the local position.
  const engine::Vec3 localPosition = moved->localPosition();
  moved->setParent(newParent, true);
  if (keepSameLocalPosition) moved->setLocalPosition(localPosition);
  // Last, so the object is switched on already in its final place.
  if (enableSceneObjectWhenMoved) moved->object().setActive(true);
}

}  // namespace vandoly
