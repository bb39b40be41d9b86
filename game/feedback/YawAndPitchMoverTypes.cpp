// The components that turn the rig about its targets.
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/feedback/ContainCameraYaw.h"
#include "game/feedback/MainCameraRig.h"
#include "game/feedback/MoveCameraAngleBy.h"
#include "game/feedback/MoveCameraTo.h"
#include "game/feedback/MovePitchTo.h"
#include "game/feedback/MoveYawTo.h"
#include "game/feedback/SetYaw.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

const TypeRegistration<MoveYawTo, Behaviour> moveYawToType("MoveYawTo", [](auto& t) {
  t.field("targetYaw", &MoveYawTo::targetYaw)
      .field("duration", &MoveYawTo::duration)
      .field("ease", &MoveYawTo::ease)
      .field("optionalCamera", &MoveYawTo::optionalCamera)
      .field("killTweenOnDisable", &MoveYawTo::killTweenOnDisable)
      .field("restoreOnDisable", &MoveYawTo::restoreOnDisable)
      .field("waitForEndOfFrame", &MoveYawTo::waitForEndOfFrame)
      .field("originalYaw", &MoveYawTo::originalYaw)
      .operation("moveYaw", &MoveYawTo::moveYaw);
});
const TypeRegistration<MovePitchTo, Behaviour> movePitchToType("MovePitchTo", [](auto& t) {
  t.field("targetPitch", &MovePitchTo::targetPitch)
      .field("duration", &MovePitchTo::duration)
      .field("ease", &MovePitchTo::ease);
});

// Registers what the yaw and pitch variants have in common, so both offer the same names; each
// then adds its own operation. The lambda takes T itself, whereas a pointer to an inherited move
// would carry the base class as its type.
template <typename T>
void describeAngleBy(engine::TypeBuilder<T>& t) {
  t.field("moveBy", &T::moveBy)
      .field("duration", &T::duration)
      .field("ease", &T::ease)
      .field("waitForEndOfFrame", &T::waitForEndOfFrame)
      .field("cameraTarget", &T::cameraTarget)
      .operation("move", std::function<void(T&)>([](T& mover) { mover.move(); }));
}
const TypeRegistration<MoveYawBy, Behaviour> moveYawByType("MoveYawBy", [](auto& t) {
  describeAngleBy(t);
  t.operation("moveYawBy", &MoveYawBy::moveYawBy);
});
const TypeRegistration<MovePitchBy, Behaviour> movePitchByType("MovePitchBy", [](auto& t) {
  describeAngleBy(t);
  t.operation("movePitchBy", &MovePitchBy::movePitchBy);
});
const TypeRegistration<SetYaw, Behaviour> setYawType("SetYaw", [](auto& t) {
  t.field("restoreOnDisable", &SetYaw::restoreOnDisable)
      .field("yaw", &SetYaw::yaw)
      .field("originalYaw", &SetYaw::originalYaw)
      .field("cameraTarget", &SetYaw::cameraTarget);
});
// These two register no fields, as they take all they need from the scene when activated.
const TypeRegistration<ContainCameraYaw, Behaviour> containType("ContainCameraYaw");
const TypeRegistration<MoveCameraTo, Behaviour> moveCameraToType("MoveCameraTo");

}  // namespace

// ---- MoveYawTo ----

void MoveYawTo::onActivate() {
  // Waiting puts off both the search for the rig and the reading of its yaw, so changes made to
  // the rig earlier in the frame are taken into account.
  if (waitForEndOfFrame)
    startRoutine(doMoveYawAtEndOfFrame());
  else
    moveYaw();
}

engine::Routine MoveYawTo::doMoveYawAtEndOfFrame() {
  co_await engine::endOfFrame();
  moveYaw();
}

// Also callable by name as an operation, without a new activation. With no rig found it leaves
// turned_, originalYaw and the running tween as they were.
void MoveYawTo::moveYaw() {
  CameraMultiTarget* rig = MainCameraRig::find(optionalCamera.get());
  if (!rig) return;
  turned_ = rig;
  // Must be read before the tween starts, as from then on the rig's yaw is on its way to
  // targetYaw.
  originalYaw = rig->Yaw;
  tween = MainCameraRig::tween(*rig, &CameraMultiTarget::Yaw, targetYaw, duration).setEase(ease);
}

// Only a turn that started has a yaw to put back.
void MoveYawTo::onDeactivate() {
  if (CameraMultiTarget* rig = turned_.get(); rig && restoreOnDisable) rig->Yaw = originalYaw;
  // Forgetting the rig keeps a later deactivation from restoring an old yaw when no turn has
  // started since, for instance while the routine is still waiting for the end of the frame.
  turned_ = nullptr;
  if (killTweenOnDisable) tween.kill();
}

// ---- MovePitchTo ----

void MovePitchTo::onActivate() {
  if (CameraMultiTarget* rig = MainCameraRig::find())
    tween = MainCameraRig::tween(*rig, &CameraMultiTarget::Pitch, targetPitch, duration).setEase(ease);
}

// ---- MoveYawBy, MovePitchBy ----

void MoveCameraAngleBy::onActivate() {
  if (waitForEndOfFrame)
    startRoutine(doMoveAfterTwoFrameEnds());
  else
    move();
}

engine::Routine MoveCameraAngleBy::doMoveAfterTwoFrameEnds() {
  // Two frame ends, one more than MoveYawTo waits. If both are activated in the same frame, this
  // one reads its starting angle after the other has begun its turn.
  co_await engine::endOfFrame();
  co_await engine::endOfFrame();
  move();
}

void MoveCameraAngleBy::move() {
  // Looked up again on each move and stored even when moveBy is 0, because addToAngle works on
  // this reference. Any earlier value of the field is overwritten.
  cameraTarget = MainCameraRig::find();
  CameraMultiTarget* rig = cameraTarget.get();
  if (!rig || moveBy == 0.0f) return;
  // angle_ is a pointer to a member of the rig, so the same code turns whichever angle it points
  // to.
  const float from = rig->*angle_;
  // The end is fixed here, relative to the angle just read: from 30 with moveBy 45 the tween runs
  // to 75. Passing the same reading as start value keeps the distance at exactly moveBy.
  MainCameraRig::tween(*rig, angle_, from + moveBy, duration).setStartValue(from).setEase(ease);
}

// Takes effect at once, without a tween, and does nothing until move has found a rig.
void MoveCameraAngleBy::addToAngle(float amount) {
  if (CameraMultiTarget* rig = cameraTarget.get()) rig->*angle_ += amount;
}

// ---- SetYaw ----

void SetYaw::onActivate() {
  cameraTarget = MainCameraRig::find();
  CameraMultiTarget* rig = cameraTarget.get();
  if (!rig) return;
  // Saved before the overwrite in the next line, for onDeactivate to put back.
  originalYaw = rig->Yaw;
  rig->Yaw = yaw;
}

void SetYaw::onDeactivate() {
  // Uses the rig found on activation and does not search again, so if none was found, or it is
  // gone, nothing is restored.
  if (CameraMultiTarget* rig = cameraTarget.get(); rig && restoreOnDisable) rig->Yaw = originalYaw;
}

// ---- ContainCameraYaw, MoveCameraTo ----

// The rig's own normalising takes the remainder, so even a huge yaw comes
// back at once (and a non-finite one is left alone).
void ContainCameraYaw::onActivate() {
  if (CameraMultiTarget* rig = MainCameraRig::find()) rig->normalizeYaw();
}

void MoveCameraTo::onActivate() {
  // A single copy on activation: the camera does not follow this object afterwards, and its
  // rotation is left alone.
  if (engine::Camera* camera = engine::Camera::main()) camera->transform().setPosition(transform().position());
}

}  // namespace vandoly
