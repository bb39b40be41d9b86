// The components that change one setting of the rig or the main camera while
// they are active.
#include "engine/core/MathCodecs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/CameraFieldOfViewEffect.h"
#include "game/feedback/MainCameraRig.h"
#include "game/feedback/SetCameraAsParent.h"
#include "game/feedback/SetCameraCullingMask.h"
#include "game/feedback/SetCameraDampingSpeed.h"
#include "game/feedback/SetCameraFieldOfView.h"
#include "game/feedback/SetCameraPadding.h"
#include "game/feedback/SetCameraSmoothTime.h"
#include "game/feedback/SetCameraTargetUpdateType.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// The registered names match the members one for one, so renaming a member means keeping its
// string in step with whatever data uses it.
const TypeRegistration<SetCameraPadding, Behaviour> paddingType("SetCameraPadding", [](auto& t) {
  using S = SetCameraPadding;
  t.field("setLeft", &S::setLeft)
      .field("setRight", &S::setRight)
      .field("setUp", &S::setUp)
      .field("setDown", &S::setDown)
      .field("paddingLeft", &S::paddingLeft)
      .field("paddingRight", &S::paddingRight)
      .field("paddingUp", &S::paddingUp)
      .field("paddingDown", &S::paddingDown)
      .field("duration", &S::duration)
      .field("ease", &S::ease)
      .field("killTweenOnDisable", &S::killTweenOnDisable);
});
const TypeRegistration<SetCameraSmoothTime, Behaviour> smoothTimeType("SetCameraSmoothTime", [](auto& t) {
  using S = SetCameraSmoothTime;
  t.field("smoothTime", &S::smoothTime)
      .field("delay", &S::delay)
      .field("unassignOnDisable", &S::unassignOnDisable)
      .field("originalSmoothTime", &S::originalSmoothTime);
});
const TypeRegistration<SetCameraDampingSpeed, Behaviour> dampingType("SetCameraDampingSpeed", [](auto& t) {
  using S = SetCameraDampingSpeed;
  t.field("maxPositionDampSpeed", &S::maxPositionDampSpeed)
      .field("maxRotationDampSpeed", &S::maxRotationDampSpeed)
      .field("previousMaxPositionDampSpeed", &S::previousMaxPositionDampSpeed)
      .field("previousMaxRotationDampSpeed", &S::previousMaxRotationDampSpeed)
      .field("unassignOnDisable", &S::unassignOnDisable);
});
const TypeRegistration<SetCameraTargetUpdateType, Behaviour> updateTypeType("SetCameraTargetUpdateType", [](auto& t) {
  using S = SetCameraTargetUpdateType;
  t.field("updateType", &S::updateType)
      .field("originalUpdateType", &S::originalUpdateType)
      .field("restoreOnDisable", &S::restoreOnDisable);
});
const TypeRegistration<SetCameraFieldOfView, Behaviour> fieldOfViewType("SetCameraFieldOfView", [](auto& t) {
  using S = SetCameraFieldOfView;
  t.field("originalFieldOfView", &S::originalFieldOfView)
      .field("duration", &S::duration)
      .field("targetFieldOfView", &S::targetFieldOfView)
      .field("ease", &S::ease)
      .field("unassignOnDisable", &S::unassignOnDisable);
});
const TypeRegistration<CameraFieldOfViewEffect, Behaviour> fieldOfViewEffectType(
    "CameraFieldOfViewEffect", [](auto& t) {
      using S = CameraFieldOfViewEffect;
      t.field("originalFieldOfView", &S::originalFieldOfView)
          .field("duration", &S::duration)
          .field("targetFieldOfView", &S::targetFieldOfView)
          .field("unassignOnDisable", &S::unassignOnDisable);
    });
const TypeRegistration<SetCameraCullingMask, Behaviour> cullingMaskType("SetCameraCullingMask", [](auto& t) {
  using S = SetCameraCullingMask;
  t.field("optionalCamera", &S::optionalCamera)
      .field("cullingMask", &S::cullingMask)
      .field("originalCullingMask", &S::originalCullingMask)
      .field("restoreOnDisable", &S::restoreOnDisable);
});
// Registered without a field list, as the component has no settings of its own.
const TypeRegistration<SetCameraAsParent, Behaviour> asParentType("SetCameraAsParent");

}  // namespace

// ---- SetCameraPadding ----

void SetCameraPadding::onActivate() {
  CameraMultiTarget* rig = MainCameraRig::find();
  if (!rig) return;
  // One row per side: its switch, a pointer to the rig member it drives and the end value. The
  // member pointer lets a single loop serve four different fields.
  struct Side {
    bool set;
    float CameraMultiTarget::*field;
    float value;
  };
  // Sides whose switch is off get no tween, so their padding is left alone. With setLeft and setUp
  // on, two tweens start together and share duration and ease, and both handles are kept for
  // onDeactivate.
  for (const Side& side : {Side{setLeft, &CameraMultiTarget::PaddingLeft, paddingLeft},
                           Side{setRight, &CameraMultiTarget::PaddingRight, paddingRight},
                           Side{setUp, &CameraMultiTarget::PaddingUp, paddingUp},
                           Side{setDown, &CameraMultiTarget::PaddingDown, paddingDown}})
    if (side.set) tweens.emplace_back(MainCameraRig::tween(*rig, side.field, side.value, duration).setEase(ease));
}

// Handles are dropped only after their tweens have been killed, so the next activation starts with
// an empty list. Without killTweenOnDisable the list is left untouched.
void SetCameraPadding::onDeactivate() {
  if (!killTweenOnDisable) return;
  for (engine::TweenHandle& tween : tweens) tween.kill();
  tweens.clear();
}

// ---- SetCameraSmoothTime ----

void SetCameraSmoothTime::onActivate() {
  // The rig is kept in rig_ so that the delayed write and the restore reach the same rig whose
  // smoothing was read here, rather than one looked up later.
  rig_ = MainCameraRig::find();
  if (!rig_) return;
  // Must be read before the routine starts: without a delay the routine goes straight to its
  // write, and the value saved afterwards could be this component's own.
  originalSmoothTime = rig_->MoveSmoothTime;
  startRoutine(doSetAfterDelay());
}

engine::Routine SetCameraSmoothTime::doSetAfterDelay() {
  // A zero or negative delay skips the wait altogether.
  if (delay > 0.0f) co_await engine::waitSeconds(delay);
  // The reference is read again after the wait, because the rig may have gone in the meantime;
  // then nothing is written.
  if (CameraMultiTarget* rig = rig_.get()) rig->MoveSmoothTime = smoothTime;
}

void SetCameraSmoothTime::onDeactivate() {
  // With 0.2 found on activation and a smoothTime of 0.075, this writes 0.2 again. An empty rig_,
  // as when activation found no rig, makes it do nothing.
  if (CameraMultiTarget* rig = rig_.get(); rig && unassignOnDisable) rig->MoveSmoothTime = originalSmoothTime;
}

// ---- SetCameraDampingSpeed ----

void SetCameraDampingSpeed::onActivate() {
  CameraMultiTarget* rig = MainCameraRig::find();
  if (!rig) return;
  // Both old caps are saved before either is overwritten; the other way round the restore would
  // only write this component's own caps again.
  previousMaxPositionDampSpeed = rig->maxPositionDampSpeed;
  previousMaxRotationDampSpeed = rig->maxRotationDampSpeed;
  rig->maxPositionDampSpeed = maxPositionDampSpeed;
  rig->maxRotationDampSpeed = maxRotationDampSpeed;
}

void SetCameraDampingSpeed::onDeactivate() {
  if (!unassignOnDisable) return;
  // The rig is looked up afresh here instead of being held since activation, so a rig that no
  // longer exists is simply passed over.
  if (CameraMultiTarget* rig = MainCameraRig::find()) {
    rig->maxPositionDampSpeed = previousMaxPositionDampSpeed;
    rig->maxRotationDampSpeed = previousMaxRotationDampSpeed;
  }
}

// ---- SetCameraTargetUpdateType ----

void SetCameraTargetUpdateType::onActivate() {
  CameraMultiTarget* rig = MainCameraRig::find();
  if (!rig) return;
  // Saving what is there, not a fixed default, is what allows nesting. If an outer setter changes
  // PhysicsStep to EveryFrame, an inner one saves EveryFrame and gives that back, then the outer
  // one gives back PhysicsStep. This holds only when they deactivate in reverse order.
  originalUpdateType = rig->updateType;
  rig->updateType = updateType;
}

void SetCameraTargetUpdateType::onDeactivate() {
  if (!restoreOnDisable) return;
  if (CameraMultiTarget* rig = MainCameraRig::find()) rig->updateType = originalUpdateType;
}

// ---- SetCameraFieldOfView, CameraFieldOfViewEffect ----

void SetCameraFieldOfView::onActivate() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Read before the tween is created, while the camera still has its earlier angle.
  originalFieldOfView = camera->fieldOfView;
  engine::RenderTweens::fieldOfView(*camera, targetFieldOfView, duration).setEase(ease);
}

void SetCameraFieldOfView::onDeactivate() {
  if (engine::Camera* camera = engine::Camera::main(); camera && unassignOnDisable)
    camera->fieldOfView = originalFieldOfView;
}

// Plays a there-and-back pulse: the first leg eases to the target, the second eases back to the
// angle found here. Each leg takes the full duration, so 60 to 70 degrees and back with a duration
// of 0.5 lasts one second in all.
void CameraFieldOfViewEffect::onActivate() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Serves twice, as the end value of the second leg and as the value onDeactivate writes, so it
  // has to be set before the sequence is built.
  originalFieldOfView = camera->fieldOfView;
  engine::Tweens::sequence()
      .append(engine::RenderTweens::fieldOfView(*camera, targetFieldOfView, duration).setEase(engine::Ease::InSine))
      .append(engine::RenderTweens::fieldOfView(*camera, originalFieldOfView, duration).setEase(engine::Ease::OutSine));
}

void CameraFieldOfViewEffect::onDeactivate() {
  if (engine::Camera* camera = engine::Camera::main(); camera && unassignOnDisable)
    camera->fieldOfView = originalFieldOfView;
}

// ---- SetCameraCullingMask ----

void SetCameraCullingMask::onActivate() {
  // Filling the reference fixes the choice: later activations reuse this camera while the
  // reference holds, even if another has become the main one.
  if (!optionalCamera) optionalCamera = engine::Camera::main();
  engine::Camera* camera = optionalCamera.get();
  if (!camera) return;
  // The old mask is saved before the new one replaces it, since the restore has no other source
  // for it.
  originalCullingMask = camera->cullingMask;
  camera->cullingMask = cullingMask;
}

void SetCameraCullingMask::onDeactivate() {
  // Goes through optionalCamera, not the main camera, so the mask returns to the camera it was
  // read from.
  if (engine::Camera* camera = optionalCamera.get(); camera && restoreOnDisable)
    camera->cullingMask = originalCullingMask;
}

// ---- SetCameraAsParent ----

void SetCameraAsParent::onCreate() {
  // The true argument keeps the object's place in the world while its parent changes. Without a
  // main camera the parent stays as it was.
  if (engine::Camera* camera = engine::Camera::main()) transform().setParent(&camera->transform(), true);
}

}  // namespace vandoly
