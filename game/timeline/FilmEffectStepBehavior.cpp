/*
 * Makes a new overlay from the template whenever the step turns on, after sending any earlier one
 * away, so one instance at most is tracked.
 */
#include "game/timeline/FilmEffectStepBehavior.h"

#include "engine/core/Instantiate.h"

namespace vandoly {

void FilmEffectStepBehavior::handleActiveStateChange(bool isActive) {
  hideOverlay();
  if (!isActive || !filmEffectTemplate) return;
  engine::SceneObject* overlay = engine::instantiate(*filmEffectTemplate);
  filmEffectInstance = overlay->getComponent<FilmEffectUI>();
  if (filmEffectInstance) filmEffectInstance->fov = fov;
}

void FilmEffectStepBehavior::hideOverlay() {
  if (FilmEffectUI* overlay = filmEffectInstance.get()) overlay->hideAndDestroy(kHideDuration);
  // Cleared at once, so a second call finds nothing to hide.
  filmEffectInstance = nullptr;
}

}  // namespace vandoly
