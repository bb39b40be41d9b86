#pragma once
// A marker levels may carry with the timeline it belongs to; it does nothing
// by itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class Timeline;

class TimelineSlider : public engine::Behaviour {
 public:
  engine::Ref<Timeline> timeline;
  float globalTimeAtStart = 0.0f;  // seconds
};

}  // namespace vandoly
