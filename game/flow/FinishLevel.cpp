/*
 * On activation the code looks up the level that encloses this object and reports the outcome to
 * it; a success can then go on to the GameManager singleton.
 */
#include "game/flow/FinishLevel.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformExtensions.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void FinishLevel::onActivate() {
  Level* level = TransformExtensions::findLevelParent(transform());
  if (!level) return;
  if (!finishWithSuccess) {
    level->finishLevelWithFailure();
    return;
  }
  level->finishLevelWithSuccess();
  // The manager is asked to advance only after the level has taken its success.
  if (advanceLevel && GameManager::Instance) GameManager::Instance->handleAdvanceLevel(true, true, true, true);
}

namespace {

const engine::TypeRegistration<FinishLevel, engine::Behaviour> registration("FinishLevel", [](auto& t) {
  t.field("finishWithSuccess", &FinishLevel::finishWithSuccess).field("advanceLevel", &FinishLevel::advanceLevel);
});

}  // namespace
}  // namespace vandoly
