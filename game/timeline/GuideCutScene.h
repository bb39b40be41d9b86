#pragma once
// A cut scene whose task is measured: it finishes by itself once its
// progress provider's remaining fraction stays below progressToFinish.
//
// From its first start it checks every 0.25 s of scaled time (at the end of
// that frame); a check that holds waits the provider's delayBeforeFinish and
// the end of a frame, then advances only when the task still looks done. A
// touch-up checks at once and advances two ends of frame later, without the
// delay (avoidDelayIfTouchUpAndProgressAchieved). It advances through its
// progress once in its life. While current, the HUD's step bar shows its
// provider.
//
// guidePointsToActivate are switched on when the segment is created; with
// allowAdvanceByProgressProvider off the task is measured and shown but the
// segment waits for an outside advance.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/CutScene.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

class GuidePoint;
class InputManager;
class ProgressProvider;

class GuideCutScene : public CutScene {
 public:
  static constexpr float kCheckIntervalSeconds = 0.25f;
  static constexpr float kDefaultProgressToFinish = 0.2f;
  static constexpr int kHudSearchDepth = 3;
  static constexpr int kLevelSearchDepth = 15;  // guide points, solvers and puppets below the level

  bool levelCompletionTriggered = false;  // advanced through its progress; never cleared
  engine::Ref<ProgressProvider> progressProvider;
  float progressToFinish = kDefaultProgressToFinish;  // the task is done strictly below it
  std::vector<engine::Ref<GuidePoint>> guidePointsToActivate;
  bool avoidDelayIfTouchUpAndProgressAchieved = true;
  bool allowAdvanceByProgressProvider = true;

  void onCreate() override;
  void onStart() override;
  void onDeactivate() override;

  virtual bool canComplete();
  void setAllowAdvanceByProgressProvider(bool b) { allowAdvanceByProgressProvider = b; }
  void handleTouchToggled(bool touchDown);
  void checkLevelCompletion(bool delayBeforeFinish);

 protected:
  // Spends the segment's one advance: false, and nothing spent, when it has
  // been spent already or the segment's own object is off.
  bool acceptAdvance(bool& advanced);
  // Active components of type T below the level (none without a level).
  template <typename T>
  std::vector<T*> activeBelowLevel(int depth = kLevelSearchDepth) const;

 private:
  engine::Routine doMonitor();
  engine::Routine doCheckAfterTouchUp();
  engine::Routine doAdvance(bool delayBeforeFinish);
  void showProgress(ProgressProvider* provider);

  engine::Ref<InputManager> listenedInput_;
};

}  // namespace vandoly

namespace vandoly {

template <typename T>
std::vector<T*> GuideCutScene::activeBelowLevel(int depth) const {
  std::vector<T*> found;
  if (level) TransformUtils::findAll<T>(level->transform(), found, depth);
  return found;
}

}  // namespace vandoly
