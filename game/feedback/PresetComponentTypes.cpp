// The components through which a level applies, edits and blends presets.
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/feedback/AddYawToCameraDefinition.h"
#include "game/feedback/AssignCameraTargetDefinition.h"
#include "game/feedback/CameraBlendLine.h"
#include "game/feedback/CameraMultiTargetDefinition.h"
#include "game/feedback/CameraUtils.h"
#include "game/feedback/FadeCameraMultiTarget.h"
#include "game/feedback/MainCameraRig.h"
#include "game/feedback/OverrideCameraMultiTargetDefinition.h"
#include "game/feedback/SetOrientCameraImmediately.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// The constants in this group are not read anywhere; they exist for what their constructors
// register. The strings are separate from the member names, so renaming a member does not rename
// its registered field.
const TypeRegistration<AssignCameraTargetDefinition, Behaviour> assignType("AssignCameraTargetDefinition", [](auto& t) {
  t.field("optionalDefinition", &AssignCameraTargetDefinition::optionalDefinition);
});
const TypeRegistration<OverrideCameraMultiTargetDefinition, Behaviour> overrideType(
    "OverrideCameraMultiTargetDefinition", [](auto& t) {
      t.field("from", &OverrideCameraMultiTargetDefinition::from).field("to", &OverrideCameraMultiTargetDefinition::to);
    });
const TypeRegistration<AddYawToCameraDefinition, Behaviour> addYawType("AddYawToCameraDefinition", [](auto& t) {
  t.field("definition", &AddYawToCameraDefinition::definition).field("yawDelta", &AddYawToCameraDefinition::yawDelta);
});
const TypeRegistration<SetOrientCameraImmediately, Behaviour> orientType("SetOrientCameraImmediately", [](auto& t) {
  t.field("definition", &SetOrientCameraImmediately::definition)
      .field("orientCameraImmediatelyWhenAssigned", &SetOrientCameraImmediately::orientCameraImmediatelyWhenAssigned);
});
// `current` is registered like the two inputs, but onStart() replaces its value with a new
// component.
const TypeRegistration<FadeCameraMultiTarget, Behaviour> fadeType("FadeCameraMultiTarget", [](auto& t) {
  t.field("from", &FadeCameraMultiTarget::from)
      .field("to", &FadeCameraMultiTarget::to)
      .field("current", &FadeCameraMultiTarget::current)
      .operation("setTime", &FadeCameraMultiTarget::setTime);
});
const TypeRegistration<CameraBlendLine, Behaviour> blendLineType("CameraBlendLine", [](auto& t) {
  t.field("controlPoint", &CameraBlendLine::controlPoint)
      .field("centerCamera", &CameraBlendLine::centerCamera)
      .field("fromCamera", &CameraBlendLine::fromCamera)
      .field("toCamera", &CameraBlendLine::toCamera)
      .field("currentCamera", &CameraBlendLine::currentCamera)
      .field("ratio", &CameraBlendLine::ratio)
      .field("cameraTarget", &CameraBlendLine::cameraTarget)
      .operation("setTime", &CameraBlendLine::setTime)
      .operation("updateBlendShapes", &CameraBlendLine::updateBlendShapes);
});

}  // namespace

// The blend gets a definition of its own to write into, so `from` and `to` keep their values and
// can be blended again at any time.
void FadeCameraMultiTarget::onStart() { current = object().addComponent<CameraMultiTargetDefinition>(); }

void FadeCameraMultiTarget::setTime(float time) {
  // Before onStart() has supplied `current`, or while an end is unset or the component is
  // disabled, the camera is left as it is.
  if (!enabled() || !from || !to || !current) return;
  CameraUtils::blendCamera(time, *from, *to, *current);
  current->assignToCamera();
}

void CameraBlendLine::onStart() {
  currentCamera = object().addComponent<CameraMultiTargetDefinition>();
  cameraTarget = MainCameraRig::find();
}

// Turns the control point's position along this object's local x axis into a blend value and
// applies it when it has changed.
void CameraBlendLine::updateBlendShapes() {
  if (!controlPoint) return;
  const float x = transform().inverseTransformPoint(controlPoint->position()).x;
  // Within the half length, a local x of 0.2 gives 0.4 and -0.2 gives -0.4; beyond it the value
  // stays at the end of the range.
  const float next = 2.0f * engine::math::clamp(x, -kHalfLength, kHalfLength);
  // Skipping an unchanged value avoids assigning the camera again while the control point rests.
  if (!engine::math::approximately(next, ratio)) setTime(next);
  ratio = next;
}

// Blends over two segments that meet at centerCamera: negative values lie towards fromCamera,
// positive ones towards toCamera. It does not store the value in `ratio`; updateBlendShapes() does
// that.
void CameraBlendLine::setTime(float blend) {
  if (!currentCamera || !centerCamera || !fromCamera || !toCamera) return;
  // Each half needs a weight from 0 to 1. A blend of 0.25 goes a quarter of the way from center to
  // `to`, while -0.25 becomes 0.75 between `from` and center. Zero takes the second branch with
  // weight 1, which is the center, so the halves join without a jump.
  if (blend > 0.0f)
    CameraUtils::blendCamera(blend, *centerCamera, *toCamera, *currentCamera);
  else
    CameraUtils::blendCamera(blend + 1.0f, *fromCamera, *centerCamera, *currentCamera);
  currentCamera->assignToCamera();
}

}  // namespace vandoly
