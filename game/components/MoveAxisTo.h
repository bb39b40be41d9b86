#pragma once
// An axis, a value and a transform kept for content; it does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly {

class MoveAxisTo : public engine::Behaviour {
 public:
  engine::Vec3 axis{0.0f};
  float value = 0.0f;
  engine::Ref<engine::Transform> target;
};

}  // namespace vandoly
