/*
 * Times the object's active period, from a start noted on activation to a check on every update.
 */
#include "game/components/EnableForDuration.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void EnableForDuration::onActivate() {
  enableStartTime = engine::Time::time();
  isEnabled = true;
}

void EnableForDuration::onUpdate() {
  // Activated at 10 with a duration of 3, it stays on at 12.9 and ends at 13, since reaching the
  // duration exactly is enough.
  if (!isEnabled || engine::Time::time() - enableStartTime < duration) return;
  isEnabled = false;
  object().setActive(false);
}

namespace {
const engine::TypeRegistration<EnableForDuration, engine::Behaviour> registration("EnableForDuration", [](auto& t) {
  t.field("duration", &EnableForDuration::duration);
});
}  // namespace

}  // namespace vandoly
