#pragma once
// Plays an enemy's sequence at its own pace once the player's timeline has
// reached globalTimeToEnable, slowed strongly while the player is held at a
// step point (slower still, for a stationary enemy, beside an IK step with
// several guide points under the remote switch "moreGuidePoints"). While
// paused before its start the enemy idles in its animator (and may be
// hidden); it also waits while the player is held at an IK step that attacks
// other enemies only.
#include <string>

#include "engine/core/Ref.h"
#include "game/timeline/FollowerTimelineUpdater.h"

namespace vandoly {

class BreakpointStepPoint;
class EnemyCharacter;

class EnemyTimelineUpdater : public FollowerTimelineUpdater {
 public:
  bool disableEnemySceneObjectWhenPaused = false;  // hide the enemy while paused
  std::string animationTriggerWhenIdle;  // the animator's clip on start
  bool assignObstacleHitRewindToGlobalEnableTime = true;
  bool slowDownForIk = true;
  bool applyPlayerScale = false;  // copy the player updater's timeScale every frame
  float timeScaleMultiplierWhenPlayerHit = 0.8f;
  float normalTimeScale = 1.0f;
  engine::Ref<EnemyCharacter> enemyCharacter;

  static constexpr float kTimeScaleWhilePlayerHeld = 0.1f;
  static constexpr float kTimeScaleBesideMultiPointIkStep = 0.05f;

  void onStart() override;
  void Tick() override;
  void setPaused(bool b) override;
  bool canUnpause() override;

 private:
  void showEnemy(bool b);
  float timeScaleWhilePlayerHeld(const BreakpointStepPoint& held) const;
};

}  // namespace vandoly
