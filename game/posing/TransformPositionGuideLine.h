#pragma once
// A guide line that moves an object along it: the object goes to the
// control point's place on the line (plus an offset), keeping its own
// coordinate on each ignored axis, optionally eased toward it.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/posing/ObjectMovingGuideLine.h"

namespace engine {
class Transform;
}

namespace vandoly {

class TransformPositionGuideLine : public ObjectMovingGuideLine {
 public:
  engine::Ref<engine::Transform> movedObject;
  engine::Vec3 movedObjectPositionOffset{0.0f};
  bool ignoreAxisX = false;
  bool ignoreAxisY = false;
  bool ignoreAxisZ = false;
  float smoothLerp = 0.0f;  // the share of the old position kept each frame
  engine::Ref<engine::Transform> targetTransform;

  void onStart() override;
  void onLateUpdate() override;
};

}  // namespace vandoly
