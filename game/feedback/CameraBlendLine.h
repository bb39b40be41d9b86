#pragma once
// Blends three presets by where a control point sits along a line: the
// line's object spans local x −0.5 (fromCamera) to +0.5 (toCamera) with
// centerCamera in the middle; the control point's local x, clamped, gives the
// ratio 2x in −1..1. Each frame the ratio is measured, and only when it
// changed are the angles, paddings and smoothing blended into the working
// preset currentCamera, which is applied: its field of view of 0 gives the
// rig's default and its empty object list keeps the rig's targets. A control
// point that rests in the middle from the start applies nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vandoly {

class CameraMultiTarget;
class CameraMultiTargetDefinition;

class CameraBlendLine : public engine::Behaviour {
 public:
  static constexpr float kHalfLength = 0.5f;  // local units either side of the centre

  engine::Ref<engine::Transform> controlPoint;
  engine::Ref<CameraMultiTargetDefinition> centerCamera;
  engine::Ref<CameraMultiTargetDefinition> fromCamera;
  engine::Ref<CameraMultiTargetDefinition> toCamera;
  engine::Ref<CameraMultiTargetDefinition> currentCamera;  // added to its own object on start
  float ratio = 0.0f;                                      // −1..1
  engine::Ref<CameraMultiTarget> cameraTarget;             // the main camera's rig, found on start

  void updateBlendShapes();
  // Above 0 from the centre toward toCamera, else from fromCamera toward the
  // centre (at ratio + 1).
  void setTime(float ratio);

  void onStart() override;
  void onUpdate() override { updateBlendShapes(); }
};

}  // namespace vandoly
