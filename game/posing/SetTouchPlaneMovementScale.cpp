#include "game/posing/SetTouchPlaneMovementScale.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetTouchPlaneMovementScale, engine::Behaviour> registration(
    "SetTouchPlaneMovementScale", [](auto& t) {
      t.field("plane", &SetTouchPlaneMovementScale::plane)
          .field("movementScale", &SetTouchPlaneMovementScale::movementScale);
    });

}  // namespace

void SetTouchPlaneMovementScale::onActivate() {
  if (TouchPlane* p = plane.get()) p->movementScale = movementScale;
}

}  // namespace vandoly
