// The level loop's handlers: start, completion, failure, restart, reset,
// advance, skip and the testers' navigation.
#include "engine/core/SceneHost.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"

namespace vandoly {

using engine::Log;

// The hide comes first, so the second hide inside showGameplayUi() finds `ui` null and returns at
// once.
void GameManager::handleLevelStarted() {
  hideCurrentScreen();
  loadGameplay();
}

// The gameplay screen is created before startLevel(), so `ui` already refers to it, or is null
// without a template, when the level starts.
void GameManager::loadGameplay() {
  showGameplayUi();
  if (level) level->startLevel();
}

// The duplicate check lives on the level instance, so with no level loaded each call starts the
// completion routine.
void GameManager::handleLevelComplete(bool showCompletionUi) {
  if (level) {
    // One completion per level instance: one report, one success counted, one screen.
    if (level->completionHandled) {
      Log::info("GameManager.handleLevelComplete(): completion of " + level->object().name() +
                " already handled, request ignored");
      return;
    }
    // Set before the routine starts, so a second request arriving while the routine is still
    // running is already refused.
    level->completionHandled = true;
  }
  startRoutine(doCompleteLevel(showCompletionUi));
}

engine::Routine GameManager::doCompleteLevel(bool showCompletionUi) {
  ++numberOfLevelSuccessesInARow;
  hideCurrentScreen();
  if (showCompletionUi) {
    // This is the search precreateCompleteUiInstance() also makes, so a screen it prepared
    // inactive is switched on here; one is created only when none is found.
    UIComplete* complete = TransformUtils::findInScene<UIComplete>(1, true);
    if (complete) complete->object().setActive(true);
    else complete = createScreen(gameCompleteUiTemplate, "level-complete screen");
    if (complete) {
      const FeatureFlags* flags = FeatureFlags::Instance.get();
      // Without a FeatureFlags instance no ad is asked for, and a review level never asks for one.
      complete->showAdOnStart = flags && flags->adBeforeWin && !isReviewLevel();
      // `ui` was cleared by hideCurrentScreen(), so it stays null when no completion screen could
      // be made; the completed event is still sent.
      ui = complete;
    }
  }
  issueLevelCompletedAnalyticsEvent();
  co_await engine::nextFrame();
}

void GameManager::handleLevelFailed(const std::string& reason) {
  // Raised before the report because issueLevelFailedAnalyticsEvent() reads it: the third failure
  // in a row gives 3 > 2 and adds the excessive-failures event.
  ++numberOfLevelFailsInARow;
  hideCurrentScreen();
  ui = createScreen(gameOverUiTemplate, "game-over screen");
  issueLevelFailedAnalyticsEvent(reason);
}

// Both refusals come before the screen or the level is touched. After them every path cancels the
// loaded level and reaches the report and the ad call at the end, including the one where the
// level intercepts the restart and no transition runs.
void GameManager::handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd) {
  if (level && !level->canRestartLevel()) return;
  if (refuseLevelChange("handleRestartGame")) return;
  if (ui) {
    // With a transition the screen hides in 90% of the transition-in time, so 0.5 gives 0.45 and
    // it is gone slightly earlier.
    ui->hideAndDestroy(gameTransition ? gameTransition->transitionInDuration * 0.9f : UIManager::kHideDuration);
    ui = nullptr;
  }
  if (level) level->cancel();
  if (level && level->willInterceptRestart) {
    level->willInterceptRestart();
  } else if (level) {
    beginLevelChange();
    // The index is read at full cover; a level unloaded meanwhile (a store
    // opened during the transition) leaves the current index to reload.
    runTransition(newTransition(), [this] { return reloadLevel(level ? level->levelIndex : levelIndex); });
  } else {
    beginLevelChange();
    runTransition(newTransition(), [this] { return reloadLevel(); });
  }
  if (issueRestartAnalyticsEvent) issueLevelRestartdAnalyticsEvent();
  if (allowShowingAd && QuorrelAdManager::Instance) QuorrelAdManager::Instance->handleLevelLoaded();
}

void GameManager::handleResetGame() {
  if (refuseLevelChange("handleResetGame")) return;
  hideCurrentScreen();
  // Set before the transition starts, since the reload runs later from the callback. Only the
  // member changes here; storeLevelIndex() is not called.
  levelIndex = 1;
  beginLevelChange();
  runTransition(newTransition(), [this] { return reloadLevel(); });
}

void GameManager::handleAdvanceStore() {
  if (refuseLevelChange("handleAdvanceStore")) return;
  hideCurrentScreen();
  UITransition* transition = newTransition();
  // The colour is set on this new instance before it runs, so other transitions keep theirs.
  if (transition) transition->color = engine::Color::black;
  beginLevelChange();
  runTransition(transition, [this] { return reloadLevel(); });
}

// The cases are tried in order: a special level, a level that intercepts its completion, an unseen
// ad-progression item, and last the plain move to the next level. The first that applies ends the
// call.
void GameManager::handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex, bool allowShowingRewadUi,
                                     bool showAd) {
  if (refuseLevelChange("handleAdvanceLevel")) return;
  if (isSpecialLevelLoaded()) {
    Log::info("GameManager.handleAdvanceLevel(): Level index is not incremented (special level)");
    if (level->willInterceptCompletion) level->willInterceptCompletion();
    else transitionToNextLevel(shouldTransition, showAd);
    return;
  }
  // Happens before the interception and the progression screen, so both already see the new,
  // stored index, and neither has to advance it again.
  if (shouldIncrementLevelIndex) incrementLevelIndex();
  if (level && level->willInterceptCompletion) {
    level->willInterceptCompletion();
    return;
  }
  if (allowShowingRewadUi) {
    SpecialAdProgressionItemModel* model = SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression();
    if (model && !model->wasShown()) {
      // Without its template the level flow goes on to the next level.
      if (SpecialLevelAdProgressionUI* progression = showSpecialLevelAdProgressionUi(model)) {
        progression->showAdOnStart = showAd;
        return;
      }
    }
  }
  transitionToNextLevel(shouldTransition, showAd);
}

void GameManager::transitionToNextLevel(bool shouldTransition, bool /*showAd*/,
                                        LevelDefinition* optionalLevelDefinition,
                                        UITransition* optionalTransitionInstance) {
  if (refuseLevelChange("transitionToNextLevel")) {
    // The caller's fresh transition would otherwise sit over the view.
    if (optionalTransitionInstance) engine::destroy(&optionalTransitionInstance->object());
    return;
  }
  hideCurrentScreen();
  beginLevelChange();
  // Kept as a Ref and copied into the callback, because the reload runs after this function has
  // returned. A null definition is passed on as null.
  engine::Ref<LevelDefinition> definition = optionalLevelDefinition;
  if (!shouldTransition) {
    startRoutine(reloadLevel(definition));
    return;
  }
  UITransition* transition = optionalTransitionInstance ? optionalTransitionInstance : newTransition();
  runTransition(transition, [this, definition] { return reloadLevel(definition); });
}

// Both events are sent before the advance, which changes the index: skipping main level 7 reports
// 7 as skipped and as completed, then moves to 8. The reward screen is not offered on this path.
void GameManager::skipAndAdvanceLoadedLevel() {
  if (refuseLevelChange("skipAndAdvanceLoadedLevel")) return;
  issueLevelSkippedAnalyticsEvent();
  issueLevelCompletedAnalyticsEvent();
  handleAdvanceLevel(true, true, false, true);
}

// A special level leaves the index, the flag and the stored value untouched and returns false.
bool GameManager::incrementLevelIndex() {
  if (isSpecialLevelLoaded()) return false;
  wasLevelIndexDecrementedSinceLastIncrement = false;
  ++levelIndex;
  storeLevelIndex();
  return true;
}

// The mirror of incrementLevelIndex(), except that the new index is not stored.
bool GameManager::decrementLevelIndex() {
  if (isSpecialLevelLoaded()) return false;
  wasLevelIndexDecrementedSinceLastIncrement = true;
  --levelIndex;
  return true;
}

// Loads without a transition. The index moves first, so an intercepting level sees the new one;
// with a special level loaded it stays, and the current index is loaded.
void GameManager::loadNextLevel() {
  if (refuseLevelChange("loadNextLevel")) return;
  incrementLevelIndex();
  if (level && level->willInterceptCompletion) {
    level->willInterceptCompletion();
    return;
  }
  beginLevelChange();
  startRoutine(doLoadLevelDirectly(levelIndex));
}

void GameManager::loadPrevLevel() {
  if (refuseLevelChange("loadPrevLevel")) return;
  beginLevelChange();
  // The target is passed as an argument and `levelIndex` is not changed here: 5 loads 4, while 1
  // wraps round to maxLevelIndex.
  startRoutine(doLoadLevelDirectly(levelIndex >= 2 ? levelIndex - 1 : maxLevelIndex));
}

}  // namespace vandoly
