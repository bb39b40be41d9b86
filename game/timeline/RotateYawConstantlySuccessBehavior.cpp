/*
 * Success ignores the character passed in and works on this behavior's own object.
 */
#include "game/timeline/RotateYawConstantlySuccessBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/feedback/RotateYawConstantly.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RotateYawConstantlySuccessBehavior, PlayerSuccessBehavior> registration(
    "RotateYawConstantlySuccessBehavior",
    [](auto& t) { t.field("speed", &RotateYawConstantlySuccessBehavior::speed); });

}  // namespace

void RotateYawConstantlySuccessBehavior::succeed(Character&) {
  // Adds a component on each call; the speed is set right after creation, on the returned
  // component.
  object().addComponent<RotateYawConstantly>()->speed = speed;
}

}  // namespace vandoly
