#pragma once
// On activation puts targetTransform where this component's object stands:
// local position to local position with localSpace, else world to world.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class SetPosition : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetTransform;
  bool localSpace = false;

  void onActivate() override;
};

}  // namespace vandoly
