#pragma once
// Keeps a component enabled exactly while a breakpoint holds the updater
// (or exactly while none does, with `reverse`).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class StepTimelineUpdater;

class SyncEnabledBasedOnBreakpointActiveness : public engine::Behaviour {
 public:
  engine::Ref<StepTimelineUpdater> updater;
  engine::Ref<engine::Behaviour> behaviour;
  bool reverse = false;

  void onUpdate() override;
};

}  // namespace vandoly
