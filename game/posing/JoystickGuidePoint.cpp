/*
 * Moves the guide point's control point with a joystick, in x and z only. Each frame the stick
 * becomes an offset from the current position, and tryMoveTo accepts the target only if a downward
 * ray hits something there.
 */
#include "game/posing/JoystickGuidePoint.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Joystick.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<JoystickGuidePoint, GuidePoint> registration("JoystickGuidePoint", [](auto& t) {
  t.field("joystick", &JoystickGuidePoint::joystick)
      .field("scale", &JoystickGuidePoint::scale)
      .field("characterLayerMask", &JoystickGuidePoint::characterLayerMask);
});

}  // namespace

void JoystickGuidePoint::onStart() {
  GuidePoint::onStart();
  const int character = engine::Physics::nameToLayer("Character");
  // A negative index means the layer name is unknown; the ray then tests every layer.
  characterLayerMask = character >= 0 ? engine::LayerMask::allExcept(character) : engine::LayerMask::everything();
}

void JoystickGuidePoint::onUpdate() {
  const engine::Joystick* stick = joystick.get();
  if (!stick || !controlPoint) return;
  const float jx = stick->horizontal() * scale;
  const float jz = stick->vertical() * scale;
  const engine::Vec3 origin = controlPoint->position();
  const engine::Vec3 candidate = origin + engine::Vec3(jx, 0.0f, jz);
  // Skips the raycast for the target tried last, such as a centred stick after a successful move.
  if (candidate == lastPosition) return;
  if (tryMoveTo(candidate)) return;
  // If the diagonal is refused, x alone and then z alone are tried, so the point slides along an
  // edge instead of sticking.
  if (tryMoveTo(origin + engine::Vec3(jx, 0.0f, 0.0f))) return;
  tryMoveTo(origin + engine::Vec3(0.0f, 0.0f, jz));
}

bool JoystickGuidePoint::tryMoveTo(const engine::Vec3& candidate) {
  // Recorded before the ray, so refused targets count as tried too.
  lastPosition = candidate;
  engine::RaycastHit hit;
  if (!engine::Physics::raycast(candidate + engine::Vec3(0.0f, kRayLift, 0.0f), engine::Vec3(0.0f, -1.0f, 0.0f), hit,
                                kRayLength, characterLayerMask))
    return false;
  controlPoint->setPosition(candidate);
  return true;
}

}  // namespace vandoly
