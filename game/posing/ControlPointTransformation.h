#pragma once
// A filter beside a guide point: derives the transformed control point, from
// which the IK and ragdoll guide points drive their effector or limb, from the
// control point the finger drags. The owning guide point calls
// applyTransformation whenever it writes its target.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Transform;
}

namespace vandoly {

class GuidePoint;

class ControlPointTransformation : public engine::Behaviour {
 public:
  engine::Ref<GuidePoint> guidePoint;                      // the GuidePoint on this object when empty
  engine::Ref<engine::Transform> transformedControlPoint;  // made under the level root when empty

  virtual void applyTransformation() = 0;
  void onCreate() override;
  void onStart() override;

 protected:
  // The guide point's control point, or null.
  engine::Transform* controlPoint() const;
  // The share of a compressed range: (limited − min) / (max − min); 1 when the
  // range is empty, so the transformed point follows the control point.
  static float compression(float min, float limitedMax, float controlPointMax);
};

}  // namespace vandoly
