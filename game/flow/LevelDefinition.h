#pragma once
// One entry of a level list: the resource path of a level template, the
// packs' customisation of each new instance, and the entry's 1-based
// position, written by the list build.
//
// The template is loaded on first use (getLevelTemplate) or in the background
// (preloadLevel) and cached for the definition's life; a path that names
// nothing leaves the cache empty and getLevelTemplate returns none.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/flow/Level.h"

namespace vandoly {

class LevelDefinition : public engine::Behaviour {
 public:
  // ---- editor-set fields ----
  engine::Ref<Level> levelTemplate;  // editor data only; loading reads levelTemplatePath
  std::string levelTemplatePath;
  int levelIndex = 0;  // written by the list build

  // ---- run-time state ----
  std::function<void(Level&)> levelInstanceCustomizationFunc;  // set by the packs

  // Runs the customisation on a new instance; derived definitions extend it.
  virtual void handleLevelInstanceCreated(Level& instance);
  virtual bool shouldLevelBeSkipped() { return false; }

  Level* getLevelTemplate();
  Level* loadLevelFromPath();
  // Loads the template in the background and caches it; ends at once when
  // it is cached already.
  engine::Routine preloadLevel();
  // The template takes this definition's levelIndex.
  void initializeLevelTemplate(Level* loadedTemplate);

 private:
  engine::Ref<Level> cachedLevelTemplate;
};

}  // namespace vandoly
