#pragma once
// A guide line that turns an object: along the positive side toward the
// rotation of positiveLocalTransform, along the negative side toward that of
// negativeLocalTransform, from the object's own rotation at start.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/posing/ObjectMovingGuideLine.h"

namespace engine {
class Transform;
}

namespace vandoly {

class TransformGuideLine : public ObjectMovingGuideLine {
 public:
  engine::Ref<engine::Transform> movedObject;
  engine::Ref<engine::Transform> positiveLocalTransform;
  engine::Ref<engine::Transform> negativeLocalTransform;
  engine::Quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Quat positiveRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Quat negativeRotation{1.0f, 0.0f, 0.0f, 0.0f};

  void onStart() override;
  void setBlendShapeValue(int index, float value) override;
  void onLateUpdate() override;
};

}  // namespace vandoly
