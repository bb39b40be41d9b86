#pragma once
// How far a moved object still is from crossing a line on one axis: 1 at its
// start, 0 once across. The start is taken four frames after the first start,
// when the scene has settled; until then it reads 1. Each read asks for an
// evaluation at the end of the frame and returns the previous one, so the
// value lags one evaluation behind.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class CrossLineProgressProvider : public ProgressProvider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  engine::Ref<engine::Transform> targetPoint;  // its coordinate on `axis` is the line
  engine::Ref<engine::Transform> optionalOriginReferenceTransform;  // else the start is the moved object's
  bool mustBeGreaterThan = false;  // crossing means exceeding the line (else falling below it)
  engine::Ref<engine::Transform> movedObject;
  Axis axis = Axis::X;
  float threshold = 0.0f;                                             // run-time
  float originalDistanceBetweenMovedObjectAndTargetAxisPoint = 0.0f;  // run-time
  float lastProgress = 1.0f;                                          // run-time
  engine::Ref<engine::Transform> optionalRelativeLocalSpaceTransform;  // measure in its local space
  bool initialized = false;                                           // run-time

  void onStart() override;
  void onDeactivate() override;
  float getProgress() override;

  engine::Vec3 getPosition(const engine::Transform& t) const;
  float getCurrentValue() const;
  void recalculateThreshold();
  bool isCrossedLine(float movedObjectValue, float linedValue) const;
  engine::Vec3 getTargetPosition() const;

  // The component of `p` on `axis`: 0 (respectively null) for a value
  // outside the enumeration.
  static float valueOn(const engine::Vec3& p, Axis axis);
  static float* component(engine::Vec3& p, Axis axis);

 private:
  engine::Routine doEvaluateOriginalDistance();
  engine::Routine doEvaluateProgress();
  void evaluate();
  bool evaluationPending_ = false;
};

}  // namespace vandoly
