/*
 * Finds the player's timeline once on start by going from the game manager to the loaded level,
 * its player and the updater, then copies the timeline's time to the bar each frame.
 */
#include "game/timeline/StepProgressBar.h"

#include "engine/core/SceneObject.h"
#include "game/flow/GameManager.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void StepProgressBar::onStart() {
  GameManager* manager = GameManager::Instance.get();
  // The cast yields null for another kind of level, which leaves timeline null too and hides the
  // bar.
  level = manager ? dynamic_cast<StepRunnerLevel*>(manager->getLoadedLevel()) : nullptr;
  StepTimelineUpdater* updater = level && level->player ? level->player->updater.get() : nullptr;
  timeline = updater ? updater->timeline() : nullptr;
  // Without a player's timeline there is nothing to show.
  if (!GameManager::realGame || !timeline) object().setActive(false);
}

void StepProgressBar::onUpdate() {
  if (!timeline) return;
  const float time = timeline->time;
  if (fillImage) fillImage->setFillAmount(time);
  if (!arrowImage || !fillImage) return;
  engine::RectTransform& arrow = arrowImage->rectTransform();
  // At time 0.25 with a rect 400 wide, x becomes 100.
  arrow.setAnchoredPosition({time * fillImage->rectTransform().rect().width, arrow.anchoredPosition().y});
}

}  // namespace vandoly
