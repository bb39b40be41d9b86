/*
 * Gives screens their fades, their single-click guard and their route into the game flow. A
 * guarded handler first claims the click through acceptClick() and then calls the game manager if
 * there is one. Leaving goes through hideAndDestroy(), which shuts input, starts the fade-out and
 * starts a routine that destroys the object after the same duration. Fades recurse over the
 * transform hierarchy, while a separate timer routine clears isFading.
 */
#include "game/ui/UIManager.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "game/common/TransformUtils.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"

namespace vandoly {

namespace {

constexpr float kClickRightAfterEnabling = 0.5f;
constexpr float kModalDismissDelay = 0.75f;

GameManager* gameManager() { return GameManager::Instance.get(); }

}  // namespace

void UIManager::onStart() {
  enabledTimestamp = engine::Time::time();
  fadeInAllImages(kFadeInDuration);
}

// The guarded handlers share one flag, so a restart click also blocks a later advance click.
// Nothing in this class sets it back to true, and the click counts as used even when no game
// manager exists.
bool UIManager::acceptClick() {
  if (!inputEnabled) return false;
  inputEnabled = false;
  return true;
}

void UIManager::handleAdvanceLevelClick() {
  if (!acceptClick()) return;
  if (GameManager* manager = gameManager()) manager->handleAdvanceLevel(true, true, true, true);
}

void UIManager::handleRestartGameAfterFailureClick() {
  if (!acceptClick()) return;
  GameManager* manager = gameManager();
  if (!manager) return;
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  const bool noAdAfterFail = flags && flags->noAdAfterFail;
  const bool adAfterFail = flags && flags->adAfterFail;
  // noAdAfterFail overrides the rest. With neither flag set, the first failure in a row passes
  // false and the second passes true.
  manager->handleRestartGame(false, !noAdAfterFail && (adAfterFail || manager->numberOfLevelFailsInARow > 1));
}

void UIManager::handleRestartGameAfterSuccessClick() {
  if (!acceptClick()) return;
  if (GameManager* manager = gameManager()) manager->handleRestartGame(true, true);
}

void UIManager::handleRestartGameDuringGameplayClick() {
  if (!acceptClick()) return;
  if (GameManager* manager = gameManager()) manager->handleRestartGame(true, false);
}

void UIManager::handleResetGameClick() {
  if (!acceptClick()) return;
  if (GameManager* manager = gameManager()) manager->handleResetGame();
}

void UIManager::handleStartLevel() {
  if (!acceptClick()) return;
  if (GameManager* manager = gameManager()) manager->handleLevelStarted();
}

void UIManager::handleSkipClick() {
  Level* active = TransformUtils::findInScene<Level>(2);
  if (!active) return;
  active->handleSkip();
  if (GameManager* manager = gameManager()) manager->showGameplayUi();
}

void UIManager::dismissModal() {
  // A screen started at 10.0 ignores a dismissal at 10.5 and accepts one at 10.8. An early try
  // does not set modalDismissed, so a later one still works.
  if (modalDismissed || engine::Time::time() - enabledTimestamp <= kModalDismissDelay) return;
  modalDismissed = true;
  hideAndDestroy();
}

void UIManager::hideAndDestroy(float duration) {
  inputEnabled = false;
  fadeOutAllImages(duration);
  startRoutine(DestroyWithDelay(duration));
}

void UIManager::hideAndDestroyAfterDelay(float delay, float duration) {
  startRoutine(doHideAfterDelay(delay, duration));
}

engine::Routine UIManager::doHideAfterDelay(float delay, float duration) {
  co_await engine::waitSeconds(delay);
  // A virtual call, so a derived screen's own way of hiding runs after the wait.
  hideAndDestroy(duration);
}

engine::Routine UIManager::DestroyWithDelay(float duration) {
  co_await engine::waitSeconds(duration);
  engine::destroy(&object());
}

void UIManager::fadeInAllImages(float delay) {
  isFading = true;
  startRoutine(doEndFading(delay));
  fadeAllImages(transform(), -1.0f, delay);
}

void UIManager::fadeOutAllImages(float delay) {
  // The flag covers fade-outs too, so isFadingIn() also returns true while the screen leaves.
  isFading = true;
  startRoutine(doEndFading(delay));
  fadeAllImages(transform(), 0.0f, delay);
}

engine::Routine UIManager::doEndFading(float delay) {
  co_await engine::waitSeconds(delay);
  isFading = false;
}

void UIManager::fadeAllImages(engine::Transform& t, float targetAlpha, float delay) {
  engine::SceneObject& o = t.object();
  if (auto* graphic = o.getComponent<engine::Graphic>(); graphic && o.activeInHierarchy()) {
    if (targetAlpha < 0.0f) {
      // The graphic's own alpha must be read before it is zeroed, or the fade would have nothing
      // to return to: 0.6 drops to 0 and climbs back to 0.6.
      const float own = graphic->alpha();
      graphic->setAlpha(0.0f);
      engine::UiTweens::fade(*graphic, own, delay);
    } else if (delay > 0.0f) {
      engine::UiTweens::fade(*graphic, targetAlpha, delay);
    } else {
      graphic->setAlpha(targetAlpha);
    }
  }
  // Children are visited even when this object has no graphic, so plain containers do not stop the
  // walk.
  for (const auto& child : o.children()) fadeAllImages(child->transform(), targetAlpha, delay);
}

bool UIManager::isClickRightAfterEnabling() const {
  return engine::Time::time() - enabledTimestamp < kClickRightAfterEnabling;
}

namespace {

// hideAndDestroy is overloaded, so a lambda picks the form without arguments. The member pointers
// still dispatch to a derived screen's override where the handler is virtual.
const engine::TypeRegistration<UIManager, engine::Behaviour> registration("UIManager", [](auto& t) {
  t.operation("handleAdvanceLevelClick", &UIManager::handleAdvanceLevelClick)
      .operation("handleRestartGameAfterFailureClick", &UIManager::handleRestartGameAfterFailureClick)
      .operation("handleRestartGameAfterSuccessClick", &UIManager::handleRestartGameAfterSuccessClick)
      .operation("handleRestartGameDuringGameplayClick", &UIManager::handleRestartGameDuringGameplayClick)
      .operation("handleResetGameClick", &UIManager::handleResetGameClick)
      .operation("handleStartLevel", &UIManager::handleStartLevel)
      .operation("handleSkipClick", &UIManager::handleSkipClick)
      .operation("dismissModal", &UIManager::dismissModal)
      .operation("hideAndDestroy", [](UIManager& screen) { screen.hideAndDestroy(); })
      .operation("debugAction1", [](UIManager& screen) { screen.debugAction1(); })
      .operation("debugAction2", [](UIManager& screen) { screen.debugAction2(); });
});

}  // namespace
}  // namespace vandoly
