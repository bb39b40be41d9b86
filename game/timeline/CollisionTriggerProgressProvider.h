#pragma once
// Done while something is inside this object's trigger volume.
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class CollisionTriggerProgressProvider : public ProgressProvider {
 public:
  bool insideTrigger = false;  // run-time

  void onTriggerEnter(engine::Collider&) override { insideTrigger = true; }
  void onTriggerExit(engine::Collider&) override { insideTrigger = false; }
  float getProgress() override { return insideTrigger ? 0.0f : 1.0f; }
};

}  // namespace vandoly
