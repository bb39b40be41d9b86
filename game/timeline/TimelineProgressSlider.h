#pragma once
// The rewind after the player's failure, added by the failure behaviour to
// its own object (one per object). On its first frame it freezes every
// timeline whose updater depends on the player (their autoplay flags kept),
// leaves the others running, and half a second later asks the HUD for the
// rewind hint. resume() (once) runs every frozen timeline back together over
// kRunBackSeconds with an in-out-sine ease: the player to kTargetLead seconds
// before the held (or just-held) step, a forced target, or at least
// kMinimumRewind seconds back; enemies to their time for the player's target.
// At the end the player resumes and the component destroys itself, which
// gives the updaters their flags back (a finger-driven one from time scale 0).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/common/RangedFloat.h"

namespace vandoly {

class PlayerCharacter;
class StepRunnerLevel;
class StepTimelineUpdater;
class Timeline;

class TimelineProgressSlider : public engine::Behaviour {
 public:
  static constexpr float kRunBackSeconds = 2.0f;
  static constexpr float kHintDelay = 0.5f;       // seconds after the hit
  static constexpr float kTargetLead = 0.75f;     // seconds before the step's start
  static constexpr float kMinimumRewind = 1.0f;   // seconds
  static constexpr float kRecentStepWindow = 1.0f;  // a point active this long ago still counts

  struct TimelineSnapshot {
    engine::Ref<Timeline> timeline;
    float globalTimeSnapshot = 0.0f;  // seconds, when the rewind started
    float forceRewindTo = -1.0f;      // global target; negative = the common offset
  };
  struct TimelineUpdaterSnapshot {
    engine::Ref<StepTimelineUpdater> updater;
    bool autoplay = false;
    bool autoplayWhenTouchDown = false;
  };

  RangedFloat timeRange;  // 0 to the player's global time at the hit (seconds)
  engine::Ref<StepRunnerLevel> level;
  engine::Ref<PlayerCharacter> character;
  std::vector<TimelineSnapshot> timelineSnapshots;
  std::vector<TimelineUpdaterSnapshot> timelineUpdaterSnapshots;
  float forceRewindToGlobalTimeWhenHit = -1.0f;  // global seconds; negative = none
  float resumeProgress = 0.0f;
  bool resumed = false;

  void onStart() override;
  void onDeactivate() override;

  void resume();
  // Seconds the player runs back; a target found is kept for later calls.
  float getRewindDuration();
  // `value`: the common offset, negative seconds; `progress` 0..1.
  void setProgressSeconds(float value, float progress);
  void setProgressRatio(float value);

 private:
  engine::Routine showUi(float delay);
  void freezeUpdaters(float playerTarget);
  void restoreUpdaters();
  float playerGlobalTime() const;
};

}  // namespace vandoly
