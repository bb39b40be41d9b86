/*
 * Implements the finish-once rule, the looped-list skip rule and the checks that classify a level
 * by the components on its root. Finishing sets the flags, runs the handleFinished() hook and, for
 * a failure, then reports to GameManager, which shows the game-over screen. A success is not
 * reported from here. Camera, manager and feature flags may all be absent, and each use checks for
 * that.
 */
#include "game/flow/Level.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/common/TransformUtils.h"
#include "game/economy/SpecialLevel.h"
#include "game/economy/StoryLevel.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompletionAction.h"
#include "game/flow/LevelCompletionHandler.h"
#include "game/flow/LevelWithLongInitialization.h"
#include "game/posing/InputManager.h"
#include "game/timeline/DinoFightLevel.h"
#include "game/timeline/FightLevel.h"
#include "game/timeline/ShowFightUI.h"

namespace vandoly {

namespace {

// Looks at the components on the level's own root object.
template <typename T>
bool carries(const Level& level) {
  return level.object().getComponent<T>() != nullptr;
}

}  // namespace

void Level::onCreate() { inputManager = TransformUtils::find<InputManager>(&transform(), 5); }

void Level::onDeactivate() {
  // Scenes in tests and tools may have no main camera or no rig.
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  if (auto* rig = TransformUtils::find<CameraMultiTarget>(&camera->transform(), 1)) rig->ClearTargets();
}

bool Level::shouldLevelBeSkipped() {
  GameManager* manager = GameManager::Instance.get();
  if (!manager) return false;
  int n = manager->getMaxLevelIndex();
  // With 10 looped levels, indexes 20, 21 and 22 give remainders 0, 1 and 2 and are skipped, while
  // 23 gives 3 and is played.
  return n > 3 && manager->isLevelsLooped() && manager->levelIndex % n < 3;
}

bool Level::finishLevelWithSuccess() {
  if (finished) return false;
  // Set before the hook, so a finish call made from inside handleFinished() returns false instead
  // of running it again.
  finished = true;
  handleFinished();
  return true;
}

bool Level::finishLevelWithFailure() {
  if (finished) return false;
  finished = true;
  finishedWithFailure = true;
  handleFinished();
  if (GameManager* manager = GameManager::Instance.get()) {
    manager->handleLevelFailed("Level failed");
  } else {
    engine::Log::warning("Level " + object().name() + " failed with no GameManager to report it to");
  }
  return true;
}

// The VIP flag gates only the SpecialLevel component, and missing flags count as off. The
// `isSpecialLevel` field plays no part here.
bool Level::isSpecial() const {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return (carries<SpecialLevel>(*this) && flags && flags->vipForRv) || carries<DinoFightLevel>(*this) ||
         carries<StoryLevel>(*this);
}

// The argument drops only the long-initialisation component; a level that also carries a fight,
// for example, still counts. SpecialLevel counts here whatever the VIP flag says.
bool Level::isWithLongTransitions(bool ignoreLevelInitialization) const {
  return (!ignoreLevelInitialization && carries<LevelWithLongInitialization>(*this)) || carries<FightLevel>(*this) ||
         carries<ShowFightUI>(*this) || carries<DinoFightLevel>(*this) || carries<SpecialLevel>(*this) ||
         carries<StoryLevel>(*this);
}

namespace {

// Only the template fields are registered; run-time state such as completionHandled is left out.
const engine::TypeRegistration<Level, engine::Behaviour> registration("Level", [](auto& t) {
  t.field("finished", &Level::finished)
      .field("isSpecialLevel", &Level::isSpecialLevel)
      .field("specialLevelPackName", &Level::specialLevelPackName)
      .field("levelIndex", &Level::levelIndex)
      .operation("forceFinishWithFailure", &Level::forceFinishWithFailure);
});
const engine::TypeRegistration<LevelCompletionAction, engine::Behaviour> completionActionType("LevelCompletionAction");
const engine::TypeRegistration<LevelCompletionHandler, engine::Behaviour> completionHandlerType(
    "LevelCompletionHandler");

}  // namespace
}  // namespace vandoly
