#pragma once
// Shows enabledWhenClose while `from` and `to` are closer than `distance`
// and enabledWhenFar otherwise. Only the axes flagged in ignoredAxis count
// (the flags name the axes kept): with none flagged the two are always
// close. From its start it checks every monitoringPeriod seconds (0: every
// frame) while enabled; once a check finds it switched off it stops for good.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/common/FlagsVector3.h"

namespace vandoly {

class ManageEnabledBasedOnVicinity : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> enabledWhenClose;
  engine::Ref<engine::SceneObject> enabledWhenFar;
  FlagsVector3 ignoredAxis;
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  float distance = 1.0f;
  float monitoringPeriod = 0.0f;  // seconds of scaled time
  bool close = false;
  float lastDistance = 0.0f;

  void onStart() override { startRoutine(monitor()); }
  void setClose(bool value);
  void refreshState();

 private:
  engine::Routine monitor();
  void tick();
};

}  // namespace vandoly
