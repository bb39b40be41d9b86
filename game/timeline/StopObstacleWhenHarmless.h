#pragma once
// Tames the obstacle on its object for good: it can no longer kill, and its
// timeline stops the next time it passes the obstacle's harmless time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class StepObstacle;
class StepTimelineUpdater;
class Timeline;

class StopObstacleWhenHarmless : public engine::Behaviour {
 public:
  engine::Ref<StepObstacle> obstacle;
  engine::Ref<StepTimelineUpdater> updater;
  engine::Ref<Timeline> timeline;
  float previousTime = 0.0f;  // the last phase after the harmless time, 0..1

  void onStart() override;
  void onUpdate() override;

 private:
  float phase() const;
};

}  // namespace vandoly
