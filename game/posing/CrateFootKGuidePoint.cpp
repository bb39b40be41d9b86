/*
 * Pins the foot bone to the control point at the end of each frame and, while no finger holds it,
 * lowers the control point toward the ground. perFrameUpdate starts a routine for this every
 * frame, and that routine calls applyGravity after placing the bone. A flag cleared on each lift
 * limits landing reports to one per release.
 */
#include "game/posing/CrateFootKGuidePoint.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"
#include "game/economy/Crate.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CrateFootKGuidePoint, IKGuidePoint> registration("CrateFootKGuidePoint", [](auto& t) {
  t.field("gravityRaycastLength", &CrateFootKGuidePoint::gravityRaycastLength)
      .field("gravitySpeedMultiplier", &CrateFootKGuidePoint::gravitySpeedMultiplier);
});

constexpr int kCrateSearchDepth = 5;
constexpr float kMaxStepOfGap = 0.5f;

}  // namespace

void CrateFootKGuidePoint::onStart() {
  IKGuidePoint::onStart();
  // The ground ray must not stop at the character's own body.
  nonCharacterLayerMask = engine::LayerMask::everything();
  for (const char* name : {"Character", "InvisibleToCharacter"})
    if (const int layer = engine::Physics::nameToLayer(name); layer >= 0)
      nonCharacterLayerMask = nonCharacterLayerMask.without(layer);
}

void CrateFootKGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  IKGuidePoint::handleTouchToggled(worldPosition, touchDown);
  if (!touchDown) hasLandedOnGroundSinceLastTouch = false;
}

void CrateFootKGuidePoint::perFrameUpdate() {
  IKGuidePoint::perFrameUpdate();
  startRoutine(placeBoneAtEndOfFrame());
}

engine::Routine CrateFootKGuidePoint::placeBoneAtEndOfFrame() {
  // Waiting until the frame's end lets this position replace what was written to the bone earlier
  // in the frame.
  co_await engine::endOfFrame();
  engine::Transform* b = bone();
  if (!b || !controlPoint) co_return;
  b->setPosition(controlPoint->position());
  // Runs after the bone is placed, so a fall shows in the bone at the next placement.
  if (!isTouchDown) applyGravity();
}

void CrateFootKGuidePoint::applyGravity() {
  const engine::Transform* b = bone();
  if (!b || !controlPoint) return;
  engine::RaycastHit hit;
  // With no ground within the ray's length the foot stays where it is.
  if (!engine::Physics::raycast(b->position(), engine::Vec3(0.0f, -1.0f, 0.0f), hit, kGroundRayLength,
                                nonCharacterLayerMask))
    return;
  if (hit.distance > gravityRaycastLength) {
    // At speed 1 and a gap of 0.3, a 0.02 s frame drops the foot 0.02, while a 0.4 s frame is held
    // to half the gap, 0.15, so a long frame cannot push it through the ground.
    const float fall = std::min(gravitySpeedMultiplier * engine::Time::deltaTime(), hit.distance * kMaxStepOfGap);
    controlPoint->setPosition(controlPoint->position() - engine::Vec3(0.0f, fall, 0.0f));
    syncEffectorWithControlPoint();
    return;
  }
  if (hasLandedOnGroundSinceLastTouch) return;
  // Set before the crate is looked for, so landing on plain ground also uses up this release's
  // report.
  hasLandedOnGroundSinceLastTouch = true;
  if (const engine::Transform* landed = hit.transform())
    if (Crate* crate = TransformUtils::find<Crate>(landed, kCrateSearchDepth)) crate->handleSteppedOn(hit.point);
}

}  // namespace vandoly
