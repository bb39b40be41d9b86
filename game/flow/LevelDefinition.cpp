/*
 * Loads a level template by path, keeps it, and stamps it with the entry's list position. A
 * blocking load and a background load fill the same cache, so whichever ends first serves later
 * lookups.
 */
#include "game/flow/LevelDefinition.h"

#include <sstream>

#include "engine/content/ResourceRequest.h"
#include "engine/content/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void LevelDefinition::handleLevelInstanceCreated(Level& instance) {
  if (levelInstanceCustomizationFunc) levelInstanceCustomizationFunc(instance);
}

Level* LevelDefinition::getLevelTemplate() {
  // A failed load leaves the cache empty, so the next call tries the path again.
  if (!cachedLevelTemplate) {
    cachedLevelTemplate = loadLevelFromPath();
    initializeLevelTemplate(cachedLevelTemplate.get());
  }
  return cachedLevelTemplate.get();
}

Level* LevelDefinition::loadLevelFromPath() {
  if (!cachedLevelTemplate) cachedLevelTemplate = engine::Resources::load<Level>(levelTemplatePath);
  return cachedLevelTemplate.get();
}

engine::Routine LevelDefinition::preloadLevel() {
  if (cachedLevelTemplate) co_return;
  // The routine runs on the caller's behaviour; this definition may go first.
  engine::Ref<LevelDefinition> self = this;
  const float started = engine::Time::unscaledTime();
  auto request = engine::Resources::loadAsync(levelTemplatePath);
  while (!request->isDone()) {
    co_await engine::nextFrame();
    // The definition may have been destroyed during the wait, so this test must come before any
    // member is touched again. No wait follows the loop, so one test per resume is enough.
    if (!self) co_return;
  }
  cachedLevelTemplate = request->asset<Level>();
  initializeLevelTemplate(cachedLevelTemplate.get());
  std::ostringstream line;
  line << "Took " << engine::Time::unscaledTime() - started << " to preload level";
  engine::Log::info(line.str());
}

void LevelDefinition::initializeLevelTemplate(Level* loadedTemplate) {
  // The index is copied at load time, so the list must have numbered its entries by then.
  if (loadedTemplate) loadedTemplate->levelIndex = levelIndex;
}

namespace {

const engine::TypeRegistration<LevelDefinition, engine::Behaviour> registration("LevelDefinition", [](auto& t) {
  t.field("levelTemplate", &LevelDefinition::levelTemplate)
      .field("levelTemplatePath", &LevelDefinition::levelTemplatePath)
      .field("levelIndex", &LevelDefinition::levelIndex);
});

}  // namespace
}  // namespace vandoly
