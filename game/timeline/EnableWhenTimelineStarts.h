#pragma once
// Enables a component the first time its timeline moves past 0, then goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class Timeline;

class EnableWhenTimelineStarts : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> toEnable;
  engine::Ref<Timeline> timeline;

  void onStart() override;
  void onDeactivate() override;
  void handleTimelineChanged(float time);
};

}  // namespace vandoly
