#pragma once
// Corrects an IK guide point's control point after an accepted move. The
// point takes the snapper on its own object when it activates and, at the end
// of the frame of a move that left the control point within reach of its
// bone, applies the snapped position when snapPosition says it changed.
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace vandoly {

class IKGuidePointSnapper : public engine::Behaviour {
 public:
  // oldPosition: the control point before the move; newPosition: after it.
  // True when snappedPosition differs from newPosition and is to be applied.
  virtual bool snapPosition(engine::Vec3 oldPosition, engine::Vec3 newPosition, engine::Vec3& snappedPosition) = 0;
};

}  // namespace vandoly
