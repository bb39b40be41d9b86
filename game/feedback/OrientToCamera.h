#pragma once
// Gives `target` the main camera's rotation, turned further by offsetEulers,
// on activation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly {

class OrientToCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 offsetEulers{0.0f};  // degrees

  void onActivate() override;
};

}  // namespace vandoly
