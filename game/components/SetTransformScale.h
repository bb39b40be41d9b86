#pragma once
// Gives `target` the local scale `scale`, on activation and on setScale().
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly {

class SetTransformScale : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 scale{0.0f};

  void onActivate() override { setScale(); }
  void setScale() {
    if (target) target->setLocalScale(scale);
  }
};

}  // namespace vandoly
