#pragma once
// A timed lock on interstitial advertisements, added to the advertisement
// wrapper's object (one component per lock). It removes itself `life`
// seconds of scaled game time after it becomes live.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class AdLock : public engine::Behaviour {
 public:
  float life = 0.0f;            // seconds
  float startTimestamp = 0.0f;  // game time at activation
  bool isRv = false;            // follows a rewarded advertisement

  void onActivate() override;

 private:
  engine::Routine doExpire();
};

}  // namespace vandoly
