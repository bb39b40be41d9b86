#pragma once
// Pulls targetToSnap onto the nearest point of a placed path every frame, at
// most maxDistanceMovedPerSecond units per second with `smooth`; with
// snapImmediatelyWhenEnabled it lands there at once on activation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/path/Bendwire.h"

namespace vandoly {

class SnapToClosestPathPoint : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetToSnap;
  engine::Ref<Bendwire> bendwire;
  bool smooth = true;
  float maxDistanceMovedPerSecond = 1.0f;
  bool snapImmediatelyWhenEnabled = false;

  void onActivate() override;
  void onUpdate() override;
};

}  // namespace vandoly
