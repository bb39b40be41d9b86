#pragma once
// A repeating shot along the line from `from` toward `to`: every physics
// step a ray up to shotMaxDistance long (every layer but 2) looks for a body
// (on the hit collider's object or above it). Physics time collects in
// accumulatedTimeSinceLastShot whatever the ray finds; once it passes
// delayBetweenShots while a body is on the line, the body is pushed at the
// hit point (forceMagnitude along the line, with forceMode, so an off-centre
// hit also turns it), the timer keeps its remainder and the shot visuals come
// on for optionalShotEffectDuration seconds of game time. A delay of 0 or
// less shoots at every step that finds a body, the timer staying at 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidbodyTypes.h"
#include "engine/runtime/ListenerList.h"
#include "game/components/DrawLineRendererBetween.h"

namespace vandoly {

class ApplyForceToRigidBodyInTheWay : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  float forceMagnitude = 10.0f;
  float delayBetweenShots = 0.0f;            // seconds of physics time
  float accumulatedTimeSinceLastShot = 0.0f;  // seconds
  float shotMaxDistance = 100.0f;
  engine::ForceMode forceMode = engine::ForceMode::Force;
  engine::Ref<DrawLineRendererBetween> optionalShotVisualizationEffect;
  engine::Ref<engine::SceneObject> optionalCustomShotVisualizationEffect;
  float optionalShotEffectDuration = 0.15f;  // seconds of game time
  float lastShotTimestamp = 0.0f;            // game time of the last shot
  engine::ListenerList<> onHitListeners;     // not invoked

  void onActivate() override;
  void onFixedUpdate() override;

 private:
  void shoot(engine::Rigidbody& body, const engine::Vec3& point, const engine::Vec3& direction);
  void hideShotVisualsWhenDue();
};

}  // namespace vandoly
