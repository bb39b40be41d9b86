#pragma once
// A bumper between two objects: whenever they stand closer than
// minDistance, one of them gives way, chosen from how far each moved since
// the previous tick (positions read before any correction): by default the
// one that moved into the other is pushed back; with movedObjectMovesBack off
// the one that moved less; bMovesToA always moves B. Ties move B. The mover
// goes back to where it stood at the previous tick with
// snapBackToPreviousPosition, else onto the line from the other, exactly
// minDistance away (two objects on one spot stay together).
//
// Ticks while switched on, in the phase updateType names: EveryFrame in the
// per-frame update, PhysicsStep in the fixed step, EndOfFrame at the end of
// every frame (a routine started on activation that checks updateType on
// each pass); AfterAnimation never ticks. The last positions start at the
// origin.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/feedback/CameraMultiTarget.h"

namespace vandoly {

class KeepMinimumDistanceBetweenObject : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> objectA;
  engine::Ref<engine::Transform> objectB;
  float minDistance = 0.0f;
  engine::Vec3 lastPositionObjectA{0.0f};
  engine::Vec3 lastPositionObjectB{0.0f};
  bool movedObjectMovesBack = true;
  bool bMovesToA = false;
  bool snapBackToPreviousPosition = false;
  CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::EveryFrame;

  void onActivate() override;
  void onUpdate() override;
  void onFixedUpdate() override;
  void tick();

 private:
  engine::Routine doTickAtEndOfFrames();
};

}  // namespace vandoly
