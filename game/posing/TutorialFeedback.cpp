/*
 * Drives the text of a HUD box on a step level. A start routine finds the level and writes the
 * first text, setStepPoint and clearStepPoint change the text later, and onUpdate switches the
 * object off under forced autoplay. onUpdate relies on `level`, which the start routine fills, and
 * does nothing without it.
 */
#include "game/posing/TutorialFeedback.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/GameManager.h"
#include "game/timeline/DraggableStepPoint.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TutorialFeedback, engine::Behaviour> registration("TutorialFeedback", [](auto& t) {
  t.field("messageContainer", &TutorialFeedback::messageContainer)
      .field("message", &TutorialFeedback::message)
      .field("defaultIKTitle", &TutorialFeedback::defaultIKTitle)
      .field("defaultTitle", &TutorialFeedback::defaultTitle)
      .field("showOnlyOnStart", &TutorialFeedback::showOnlyOnStart);
});

// Read afresh on each call; without a flags instance the answer is false.
bool forceAutoplayWithIk() {
  const FeatureFlagsV2* flags = FeatureFlagsV2::Instance.get();
  return flags && flags->forceAutoplayWithIk.enabled();
}

StepTimelineUpdater* playerUpdater(const StepRunnerLevel& level) {
  return level.player ? level.player->updater.get() : nullptr;
}

}  // namespace

engine::Routine TutorialFeedback::doStart() {
  const GameManager* game = GameManager::Instance.get();
  // A missing game manager, no loaded level and a level of another type all end as null here, and
  // the object is switched off.
  level = game ? dynamic_cast<StepRunnerLevel*>(game->getLoadedLevel()) : nullptr;
  if (!level) {
    object().setActive(false);
    co_return;
  }
  co_await engine::endOfFrame();
  // The level may have gone during the wait, so it is tested again before use.
  if (!level) co_return;
  if (StepTimelineUpdater* updater = playerUpdater(*level)) playerTimeline = updater->timeline();
  setMessage(forceAutoplayWithIk() ? defaultIKTitle : defaultTitle);
}

void TutorialFeedback::onUpdate() {
  StepRunnerLevel* stepLevel = level.get();
  if (!stepLevel || !forceAutoplayWithIk()) return;
  StepTimelineUpdater* updater = playerUpdater(*stepLevel);
  // Autoplay held at an active breakpoint doesn't count as running freely, so the hint stays up
  // until the player moves on.
  const bool runsFreely = updater && !updater->isBreakpointActive() && updater->autoplay;
  const bool playerDead = stepLevel->player && stepLevel->player->dead;
  if (runsFreely || playerDead || stepLevel->isFinished()) object().setActive(false);
}

void TutorialFeedback::setStepPoint(DraggableStepPoint& point) {
  if (showOnlyOnStart) return;
  // The object may have been switched off by onUpdate, so a new step point switches it on again.
  // Under forced autoplay the next update can hide it once more.
  object().setActive(true);
  stepPoint = &point;
  const std::string text = point.getTutorialHelperText();
  setMessage(text);
  // Set both ways, so a point with text brings back a box that an earlier point without text has
  // hidden.
  if (engine::Image* box = messageContainer.get()) box->object().setActive(!text.empty());
}

// Empties the text but leaves the box itself as active as it was.
void TutorialFeedback::clearStepPoint() {
  stepPoint = nullptr;
  setMessage("");
}

void TutorialFeedback::setMessage(const std::string& text) {
  if (engine::Text* shown = message.get()) shown->setText(text);
}

}  // namespace vandoly
