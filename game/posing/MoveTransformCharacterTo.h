#pragma once
// Moves any transform to this marker, turning it as MoveCharacterToMarker
// says, with no animation triggers.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/posing/MoveCharacterToMarker.h"

namespace vandoly {

class MoveTransformCharacterTo : public MoveCharacterToMarker {
 public:
  engine::Ref<engine::Transform> movedObject;

 protected:
  engine::Transform* movedTransform() override;
};

}  // namespace vandoly
