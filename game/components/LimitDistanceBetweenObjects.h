#pragma once
// A leash between two objects: whenever they stand farther apart than
// maxDistance, one of them is put back on the line between them, exactly
// maxDistance from the other. Which one gives way follows from how far each
// moved since the previous tick (positions read before any correction):
// by default the one that moved more is pulled back; with
// leadingObjectMovesBackToFollowed off the one that moved less is dragged
// along; bMovesToA always moves B. Ties move B.
//
// Ticks in the phase updateType names: EveryFrame in the per-frame update,
// EndOfFrame at the end of every frame (a routine started on activation that
// checks updateType on each pass); PhysicsStep and AfterAnimation never tick.
// The last positions start at the origin, so the first correction compares
// movements measured from there.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/feedback/CameraMultiTarget.h"

namespace vandoly {

class LimitDistanceBetweenObjects : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> objectA;
  engine::Ref<engine::Transform> objectB;
  float maxDistance = 0.0f;
  engine::Vec3 lastPositionObjectA{0.0f};
  engine::Vec3 lastPositionObjectB{0.0f};
  bool leadingObjectMovesBackToFollowed = true;
  bool bMovesToA = false;
  CameraMultiTarget::UpdateType updateType = CameraMultiTarget::UpdateType::EveryFrame;

  void onActivate() override;
  void onUpdate() override;
  void tick();

 private:
  engine::Routine doTickAtEndOfFrames();
};

}  // namespace vandoly
