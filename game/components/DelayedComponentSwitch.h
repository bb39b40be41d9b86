#pragma once
// `delay` seconds after each activation switches `component`, then each of
// additionalComponents, on (DelayedEnable) or off (DelayedDisable), then
// itself off with disableThisWhenFinished. Each activation starts its own
// wait, in seconds of scaled time; it is lost when the object is deactivated
// first.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class DelayedComponentSwitch : public engine::Behaviour {
 public:
  float delay = 0.5f;
  engine::Ref<engine::Behaviour> component;
  std::vector<engine::Ref<engine::Behaviour>> additionalComponents;
  bool disableThisWhenFinished = false;

  void onActivate() override { startRoutine(run()); }

 protected:
  explicit DelayedComponentSwitch(bool switchOn) : switchOn_(switchOn) {}

 private:
  engine::Routine run();

  bool switchOn_;
};

}  // namespace vandoly
