#pragma once
// The base of every screen. A screen fades all its graphics in when it
// starts, accepts each guarded button handler once (the one-click guard
// `inputEnabled`), and leaves by fading out and destroying its object. The
// handlers call straight into GameManager's level flow, so a screen template
// binds its buttons to them ("UIManager.handleAdvanceLevelClick") without code
// of its own.
//
// Times are seconds of scaled game time. A derived screen that has its own
// start runs UIManager::onStart from it.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class UIManager : public engine::Behaviour {
 public:
  static constexpr float kFadeInDuration = 0.5f;
  static constexpr float kHideDuration = 0.4f;

  // ---- run-time state ----
  bool inputEnabled = true;      // the one-click guard
  float enabledTimestamp = 0.0f;  // when the screen started
  bool modalDismissed = false;
  bool isFading = false;  // while the fade-in runs

  // Stamps the start and fades every active graphic in.
  void onStart() override;

  virtual void handleAdvanceLevelClick();
  virtual void handleRestartGameAfterFailureClick();
  virtual void handleRestartGameAfterSuccessClick();
  virtual void handleRestartGameDuringGameplayClick();
  // Input off, graphics fade out over `duration`, the object is destroyed
  // after it.
  virtual void hideAndDestroy(float duration);
  // The virtual form with 0.4 s, so an override of it is honoured.
  virtual void hideAndDestroy() { hideAndDestroy(kHideDuration); }
  virtual void hideAndDestroyAfterDelay(float delay, float duration);
  virtual void debugAction1() {}
  virtual void debugAction2() {}

  void handleResetGameClick();
  void handleStartLevel();
  // Not guarded: skips the active level of the scene and shows the HUD.
  void handleSkipClick();
  // Closes the screen once, unless it opened less than 0.75 s ago.
  void dismissModal();

  void fadeInAllImages(float delay);
  void fadeOutAllImages(float delay);
  // Depth first over the hierarchy; `delay` is the fade's duration. A
  // negative target fades in from transparent to each graphic's own alpha;
  // graphics of inactive objects are left alone.
  void fadeAllImages(engine::Transform& transform, float targetAlpha, float delay);
  bool isFadingIn() const { return isFading; }
  bool isClickRightAfterEnabling() const;

 protected:
  // The one-click guard: true once, then false until the screen is replaced.
  bool acceptClick();

 private:
  engine::Routine doEndFading(float delay);
  engine::Routine DestroyWithDelay(float duration);
  engine::Routine doHideAfterDelay(float delay, float duration);
};

}  // namespace vandoly
