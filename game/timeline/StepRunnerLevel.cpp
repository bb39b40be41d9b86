/*
 * Sets up a step level and reports its step points' progress to the game manager. Waking finds the
 * player; starting then settles which gameplay capabilities run, gathers the timelines and
 * updaters, and may schedule the early creation of IK content. The three notify methods share one
 * numbering, kept partly in the level's counter and partly in each point's index.
 */
#include "game/timeline/StepRunnerLevel.h"

#include "game/common/TransformUtils.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/GameplayCapability.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

namespace {
template <typename T>
std::vector<engine::Ref<T>> allBelow(const engine::Transform& root) {
  std::vector<T*> found;
  TransformUtils::findAll<T>(root, found);
  return {found.begin(), found.end()};
}
}  // namespace

void StepRunnerLevel::onCreate() {
  IKLevel::onCreate();
  player = TransformUtils::find<PlayerCharacter>(&transform());
}

void StepRunnerLevel::onStart() {
  IKLevel::onStart();
  if (AudioManager* audio = AudioManager::Instance.get()) audio->placementCounter = 0;
  enableCapabilities();
  timelines = allBelow<Timeline>(transform());
  updaters = allBelow<StepTimelineUpdater>(transform());
  if (isRemoteSwitchOn(&FeatureFlagsV2::preCreateIkSteps)) startRoutine(doPreCacheIkSteps());
}

engine::Routine StepRunnerLevel::doPreCacheIkSteps() {
  // The search runs after the wait, so it sees the points as they stand at the end of the frame
  // and holds no raw pointer across the suspension.
  co_await engine::endOfFrame();
  std::vector<IKStepPoint*> points;
  TransformUtils::findAll<IKStepPoint>(transform(), points, kIkStepSearchDepth, true);
  for (IKStepPoint* point : points)
    if (point->step) point->step->preCacheIKStepPoint(*point);
}

void StepRunnerLevel::setPlayer(PlayerCharacter* character) { player = character; }

void StepRunnerLevel::enableCapabilities() {
  const std::vector<GameplayCapability*> capabilities = object().getComponents<GameplayCapability>();
  // Switching off takes a pass of its own: in a single loop, a later capability would be switched
  // off after an earlier one had already enabled itself.
  for (GameplayCapability* capability : capabilities) capability->setCapabilityEnabled(false);
  for (GameplayCapability* capability : capabilities) capability->tryEnable();
}

int StepRunnerLevel::stepNumberOf(BreakpointStepPoint& stepPoint) {
  // A negative index means no number yet. With lastBreakpointIndex at 2 the point gets 3, and
  // later reports return 3 without moving the counter.
  if (stepPoint.index < 0) stepPoint.index = ++lastBreakpointIndex;
  return stepPoint.index;
}

void StepRunnerLevel::notifyStepStart(BreakpointStepPoint& stepPoint) {
  const int number = stepNumberOf(stepPoint);
  if (GameManager* manager = GameManager::Instance.get()) manager->notifyLevelStepProgressionStart(number);
}

void StepRunnerLevel::notifyStepComplete(BreakpointStepPoint& stepPoint) {
  const int number = stepNumberOf(stepPoint);
  if (GameManager* manager = GameManager::Instance.get()) manager->notifyLevelStepProgressionComplete(number);
}

void StepRunnerLevel::notifyStepFail(BreakpointStepPoint& stepPoint) {
  const int number = stepNumberOf(stepPoint);
  if (GameManager* manager = GameManager::Instance.get()) manager->notifyLevelStepProgressionFail(number);
}

bool StepRunnerLevel::tryInterceptSpecialAdLevelAdvancement() {
  SpecialAdProgressionItemModel* model = SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression();
  GameManager* manager = GameManager::Instance.get();
  if (!model || !manager) return false;
  // An offer not shown yet takes over only if its UI really opens; a null result returns false,
  // leaving the advance to the caller.
  if (!model->wasShown()) return manager->showSpecialLevelAdProgressionUi(model) != nullptr;
  manager->transitionToNextLevel(true, true, nullptr, nullptr);
  return true;
}

}  // namespace vandoly
