#pragma once
// Shows `onTrue` or `onFalse` by a stored flag each time it becomes active
// (it never hides either), after the end of the frame with
// `waitForEndOfFrame`. With `flipWhenEnabled` the flag shows its default
// once and stores the opposite for every later activation: a "first time
// only" switch.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "game/flow/PersistedFlag.h"

namespace vandoly {

class PersistedFlagSceneObjectSelector : public PersistedFlag {
 public:
  engine::Ref<engine::SceneObject> onTrue;
  engine::Ref<engine::SceneObject> onFalse;
  bool waitForEndOfFrame = false;

  void onActivate() override { startRoutine(doToggle()); }
  engine::Routine doToggle();
  void toggle(bool shouldTriggerNotification);
  void triggerNotification() override;
};

}  // namespace vandoly
