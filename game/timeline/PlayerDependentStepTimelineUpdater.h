#pragma once
// Makes a sequence follow the player's global time exactly (doors,
// platforms, companions): it shows player global time + globalTimeOffset −
// globalTimeToEnable, never runs by itself, and keeps its pose while the
// player is earlier than globalTimeToEnable. No pause or autoplay test.
#include "game/timeline/FollowerTimelineUpdater.h"

namespace vandoly {

class PlayerDependentStepTimelineUpdater : public FollowerTimelineUpdater {
 public:
  float globalTimeOffset = 0.0f;  // seconds

  void onStart() override {
    StepTimelineUpdater::onStart();
    startFollowing(false);
  }
  void Tick() override;

  // After the player's updater changed: follow its timeline from now on,
  // with keepOffset continuing from the old timeline's last global time.
  void refreshPlayerTimeline(bool keepOffset);
};

}  // namespace vandoly
