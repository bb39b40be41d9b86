#pragma once
// A component that names a transform, so a consumer can be pointed at "the
// current character" without knowing where it comes from.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class TransformProvider : public engine::Behaviour {
 public:
  virtual engine::Transform* getTransform() = 0;
};

class SpecificTransformProvider : public TransformProvider {
 public:
  engine::Ref<engine::Transform> target;
  engine::Transform* getTransform() override { return target.get(); }
};

}  // namespace vandoly
