#pragma once
// Activates its objects on the first contact of this object (with a collider
// strictly below optionalTargetParent when set), through a one-shot
// collision trigger it adds to its object when it starts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace vandoly {

class EnableObjectOnCollision : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> toEnable;
  engine::Ref<engine::Transform> optionalTargetParent;  // optional

  void onStart() override;
};

}  // namespace vandoly
