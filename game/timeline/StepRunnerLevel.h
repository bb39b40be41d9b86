#pragma once
// The level type of every step level. On start it switches its gameplay
// capabilities off and lets each enable itself from its remote switch (the
// last one enabled drives the player), and collects its timelines and
// updaters. It numbers the level's step points for the analytics reports:
// 1, 2, 3 … in the order in which points first start, complete or fail; a
// point keeps its number for the level's life, so retries report the same.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/posing/IKLevel.h"

namespace vandoly {

class BreakpointStepPoint;
class PlayerCharacter;
class StepTimelineUpdater;
class Timeline;

class StepRunnerLevel : public IKLevel {
 public:
  static constexpr int kIkStepSearchDepth = 10;

  std::vector<engine::Ref<Timeline>> timelines;  // below the level, filled on start
  std::vector<engine::Ref<StepTimelineUpdater>> updaters;
  engine::Ref<PlayerCharacter> player;  // the first below the level, found on wake-up
  bool runner = true;                   // a timeline-driven run with speed effects
  int lastBreakpointIndex = 0;          // the last step number handed out

  void onCreate() override;
  void onStart() override;

  void notifyStepStart(BreakpointStepPoint& stepPoint);
  void notifyStepComplete(BreakpointStepPoint& stepPoint);
  void notifyStepFail(BreakpointStepPoint& stepPoint);
  void setPlayer(PlayerCharacter* character);
  // For the completion handlers of special level kinds: whether an available
  // special advertised level takes over the advance (its offer shows, or,
  // shown before, the game moves on at once).
  bool tryInterceptSpecialAdLevelAdvancement();

 private:
  void enableCapabilities();
  // With "preCreateIkSteps", the IK steps' templates are instantiated at the
  // end of the first frame instead of during their lead-ups.
  engine::Routine doPreCacheIkSteps();
  // The point's step number, handed out on its first report.
  int stepNumberOf(BreakpointStepPoint& stepPoint);
};

}  // namespace vandoly
