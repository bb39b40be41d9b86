#pragma once
// Every physics step casts the main camera's ray through the screen point of
// `target` and tells valueListeners whether it hit something on layerMask
// (every step, hit or not), then targetListeners which transform it hit.
// With fireOnlyOnce only the first step reports. The shooting and graffiti
// step points create it with their own valueListeners.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/components/EventTypes.h"

namespace vandoly {

class TriggerEventOnRaycastCollisionFromScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  int fireCount = 0;  // physics steps reported
  bool fireOnlyOnce = false;
  float extendedLength = 0.0f;  // kept for its creators; the screen ray is unbounded
  BoolEvent valueListeners;
  TransformEvent targetListeners;
  engine::LayerMask layerMask = engine::LayerMask::allExcept(2);
  engine::Ref<engine::Camera> camera;  // the main camera, taken on start
  bool lastHitValue = false;
  engine::RaycastHit hitInfo;

  void onStart() override { camera = engine::Camera::main(); }
  void onFixedUpdate() override;
};

}  // namespace vandoly
