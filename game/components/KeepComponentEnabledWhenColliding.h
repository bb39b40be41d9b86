#pragma once
// Keeps componentToEnable switched on while this object stays in contact
// with something (solid or trigger), checked every monitorPeriod seconds;
// with `reverse` it keeps it off while contacts go on and switches it on one
// period after they stop. Deactivation stops the checks.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class KeepComponentEnabledWhenColliding : public engine::Behaviour {
 public:
  float monitorPeriod = 0.5f;  // seconds of scaled time
  bool didCollisionOccurSinceLastTick = false;
  bool reverse = false;
  engine::Ref<engine::Behaviour> componentToEnable;

  void onActivate() override { startRoutine(monitor()); }
  void onDeactivate() override { stopAllRoutines(); }
  void onTriggerStay(engine::Collider&) override { didCollisionOccurSinceLastTick = true; }
  void onCollisionStay(const engine::Collision&) override { didCollisionOccurSinceLastTick = true; }

 private:
  engine::Routine monitor();
};

}  // namespace vandoly
