#pragma once
// The level's player figure: its updater is the player's timeline updater.
//
// A hit reaches die(), which gates it: nothing while the remote switch
// "allowDying" is off, nothing while the current (or else the previous)
// breakpoint cannot kill (with the remote switch "moreGuidePoints" the
// hitting obstacle then stops instead). A counted failure happens once per
// death, not per contact; from the second one on, with the remote switch
// "dontDieMoreThan3TimesPerLevel", every obstacle of the level is tamed. While dead, every time change of its timeline (the rewind running
// back) becomes recovery progress over the first recoveryDuration seconds;
// reaching the end of the timeline alive is success.
#include <vector>

#include "engine/math/Types.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "game/timeline/Character.h"

namespace vandoly {

class EnemyCharacter;

class PlayerCharacter : public Character {
 public:
  static constexpr float kDiedRecentlySeconds = 0.5f;
  static constexpr float kKickReach = 2.0f;  // units from the kick position to an enemy's main muscle
  static constexpr int kExcessiveFailures = 2;
  static constexpr int kObstacleSearchDepth = 15;

  float recoveryDuration = 1.0f;                    // seconds of rewound timeline to recover over
  float recoveryTime = 0.0f;                        // clock time the last recovery completed
  engine::Ease ease = engine::Ease::Linear;         // of the pin-weight recovery
  engine::Event<PlayerCharacter*> resumeListeners;  // told on resume
  bool finished = false;
  engine::Event<> rewindTimeListeners;                 // told when the rewind starts to run back
  engine::Event<> dieListeners;                        // told on each counted failure
  int failureCount = 0;                                // counted failures in this level
  inline static float lastFailResumeTimestamp = 0.0f;  // clock time of the last resume, shared

  void onCreate() override;
  void onDestroy() override;
  void die(FailureContext context) override;
  void succeed() override;

  bool diedRecently() const;
  // The end of the rewind: the figure takes its animation again.
  void resume();
  void kickAllNearbyEnemies(const engine::Vec3& kickPosition, const engine::Vec3& forceNormal);
  void kickEnemies(const std::vector<EnemyCharacter*>& enemies, const engine::Vec3& kickPosition,
                   const engine::Vec3& forceNormal);
  void handleTimelineChanged(float time);

 private:
  engine::Routine doListenToTimeline();
  engine::Routine doCheckExcessiveFailures();
  engine::Routine doActivatePuppetAtEndOfFrame();
  engine::Ref<Timeline> listenedTimeline_;
};

}  // namespace vandoly
