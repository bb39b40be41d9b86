// Start-up, the level lists and the load, unload and reload routines.
#include "game/flow/GameManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/services/Application.h"
#include "engine/services/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/ShadingManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/PlayerSkillTracker.h"
#include "game/flow/RequestReview.h"

namespace vandoly {

using engine::Log;

namespace {

const char* text(bool b) { return b ? "true" : "false"; }

// Without a FeatureFlags instance this counts as off, so loadLevel and unloadLevel both leave
// PlayerSkillTracker alone.
bool dynamicDifficultyOn() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return flags && flags->dynamicDifficulty;
}

// A level placed in the scene itself (not one of ours on its way out).
Level* levelAtSceneRoots() {
  // A level that unloadLevel has just destroyed can still be found while its destruction is
  // pending; without this test loadLevel would adopt it as a level placed in the scene.
  Level* found = TransformUtils::findInScene<Level>(1);
  return found && !found->object().isPendingDestroy() ? found : nullptr;
}

// The packs' interceptors and owner set on a template reach its instances.
void carryOverFromTemplate(const Level& from, Level& to) {
  // Only members that are set get copied, so a template without an interceptor does not wipe one
  // the instance already has.
  if (from.willInterceptCompletion) to.willInterceptCompletion = from.willInterceptCompletion;
  if (from.willInterceptRestart) to.willInterceptRestart = from.willInterceptRestart;
  if (from.specialLevelPackManager) to.specialLevelPackManager = from.specialLevelPackManager;
}

}  // namespace

void GameManager::onCreate() {
  Instance = this;
  // The field's own value is the default, so a first run with nothing stored starts at the
  // editor-set index.
  levelIndex = engine::Preferences::getInt(LEVEL_INDEX_KEY, levelIndex);
  if (engine::Camera* camera = engine::Camera::main()) defaultCameraColor = camera->backgroundColor;
}

void GameManager::onStart() {
  FeatureFlags* flags = FeatureFlags::Instance.get();
  if (flags && flags->firstLaunch) {
    flags->firstLaunch = false;
    flags->saveState();
  }
  // Logging stays on when there is no FeatureFlags instance; only an existing one with
  // debugLoggingEnabled off silences the log.
  const bool logging = !flags || flags->debugLoggingEnabled;
  Log::info(std::string("Starting GameManager. Logging enabled: ") + text(logging));
  if (!logging) {
    Log::setEnabled(false);
    Log::setStackTraceMode(engine::LogLevel::Info, engine::StackTraceMode::None);
  }
  engine::Tweens::init(false, true, engine::TweenLogLevel::ErrorsOnly);
  engine::Input::setSimulateMouseWithTouches(true);
  engine::Input::setMultiTouchEnabled(multiTouchEnabled);
  engine::Application::setTargetFrameRate(60);
  collectAnalyticsHelpers();
  refreshLevels();
  // The size is taken once here, from the list refreshLevels has just chosen; a later switch of
  // lists does not update it, and without a list it is 0.
  maxLevelIndex = levels ? levels->getLevelCount() : 0;

  if (seasonalModel) {
    // A failure in the seasonal model is logged and goes no further: loadLevelOnStart keeps its
    // value, so the game opens as it would without the model.
    try {
      if (seasonalModel->interceptInitialization()) loadLevelOnStart = false;
    } catch (const std::exception& e) {
      Log::error("Unexpected error while intercepting seasonals");
      Log::error(e.what());
    }
  }
  Log::info("GameManager.Start() level index: " + std::to_string(levelIndex) +
            " load level on start:  " + text(loadLevelOnStart));
  if (loadLevelOnStart) {
    UITransition* opening = newTransition();
    if (opening) {
      // With no fade-in the opening cover is there from the start, and the first level loads
      // behind it.
      opening->transitionInDuration = 0.0f;
      opening->color = gameOpenTransitionColor;
    }
    // The mark is set before the transition starts, so requests made while it plays are already
    // refused; loadLevel or loadLevelLogged clears it.
    beginLevelChange();
    runTransition(opening, [this] { return reloadLevel(); });
  }
  initialized = true;
  precreateCompleteUiInstance();
}

// ---- level lists ----

void GameManager::refreshLevels() {
  LevelDefinitionList* chosen = realGame ? levelsDefinitionList.get() : fakeLevelsDefinitionList.get();
  // The flag is tested last and therefore wins over realGame.
  if (FeatureFlagsV2* remote = FeatureFlagsV2::Instance.get(); remote && remote->previousLevelOrder.enabled())
    chosen = previousLevelsDefinitionList.get();
  // The comparison is between templates, since `levels` holds the copy. Every lookup calls this
  // method, so the usual case must end here without instantiating, while a changed flag or
  // realGame takes effect at the next lookup.
  if (chosen == levelsTemplate.get()) return;
  levelsTemplate = chosen;
  levels = nullptr;
  if (!chosen) return;
  engine::SceneObject* copy =
      engine::instantiate(chosen->object(), engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
  levels = copy ? copy->getComponent<LevelDefinitionList>() : nullptr;
  if (levels) levels->initialize();
}

// The choice falls in order on the given definition, the given index, then the main levelIndex. An
// index of -1 means none was given. For example, with levelIndex 7 a request for index 12 that
// finds no definition yields the one for 7.
LevelDefinition* GameManager::getLevelDefinition(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex) {
  refreshLevels();
  if (optionalLevelDefinition) return optionalLevelDefinition;
  if (!levels) return nullptr;
  if (optionalLevelIndex >= 0)
    if (LevelDefinition* definition = levels->getLevelDefinition(optionalLevelIndex)) return definition;
  return levels->getLevelDefinition(levelIndex);
}

LevelDefinition* GameManager::getLevelDefinitionForIndex(int index) {
  refreshLevels();
  return levels ? levels->getLevelDefinition(index) : nullptr;
}

// ---- load and unload ----

void GameManager::loadLevel(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex, bool allowSkip) {
  // Each pass either settles on a level, leaves through a skip, throws, or falls back to a plainer
  // request and tries again.
  for (;;) {
    if (level) throw std::logic_error("Attempting to load a level while one is already loaded");
    refreshLevels();
    // A level placed in the scene takes precedence over the lists. It bypasses the definition, the
    // skip test and the counters, but still goes through the screen, storage and report steps
    // below.
    if (Level* placed = levelAtSceneRoots()) {
      level = placed;
      break;
    }
    LevelDefinition* definition = getLevelDefinition(optionalLevelDefinition, optionalLevelIndex);
    Level* levelTemplate = definition ? definition->getLevelTemplate() : nullptr;
    if (!levelTemplate) {
      // A special definition without a template is dropped and the main levelIndex is tried next.
      // If that has no template either, the index falls back to 1, and a failure at 1 throws,
      // which ends the loop. For example, a missing level 57 leads to a second pass with index 1.
      if (optionalLevelDefinition) {
        reportCritical("Game reset special level bug!");
      } else {
        Log::error("Level not found: " + std::to_string(levelIndex));
        if (levelIndex == 1) throw std::runtime_error("Level " + std::to_string(levelIndex) + " not found.");
        reportCritical("Game reset due to bug!");
        levelIndex = 1;
      }
      optionalLevelDefinition = nullptr;
      optionalLevelIndex = -1;
      allowSkip = true;
      continue;
    }

    Log::info("Loading level " + std::to_string(levelIndex));
    Level* instance = engine::instantiate(*levelTemplate);
    level = instance;
    definition->handleLevelInstanceCreated(*instance);
    // A level asked for by definition ignores the instance's own wish to be skipped, but the
    // definition's wish still counts. Both are asked after handleLevelInstanceCreated has run on
    // the instance.
    if (allowSkip && ((!optionalLevelDefinition && instance->shouldLevelBeSkipped()) ||
                      definition->shouldLevelBeSkipped())) {
      Log::info("Skipping level because it demands to be skipped: " + std::to_string(levelIndex));
      // Both reports go out before the increment because sinks are handed levelIndex: a skipped
      // level 7 is reported as started and completed with 7, then the index becomes 8.
      issueLevelStartedAnalyticsEvent();
      issueLevelCompletedAnalyticsEvent();
      ++levelIndex;
      // `level` still holds the skipped instance here; the new reload unloads it before loading
      // the next one. The change stays marked as running across this return, so no other request
      // can slip in between.
      startRoutine(reloadLevel());
      return;
    }
    carryOverFromTemplate(*levelTemplate, *instance);
    instance->levelIndex = definition->levelIndex;
    // Reloading the same index keeps the failure count: two failures on level 12 still count after
    // its reload, so the next one is the third in a row. Loading 13 sets the count back to 0.
    if (levelIndex != previouslyLoadedLevelIndex) {
      previouslyLoadedLevelIndex = levelIndex;
      numberOfLevelFailsInARow = 0;
    }
    numberOfLevelSuccessesInARow = 0;
    break;
  }

  if (gameStartUiTemplate && showStartUIWhenLevelLoads) ui = createScreen(gameStartUiTemplate, "start screen");
  else loadGameplay();
  // The index is stored only once a level is in place, which also makes a fallback to 1 or an
  // increment from a skip permanent.
  storeLevelIndex();
  issueLevelStartedAnalyticsEvent();
  if (ShadingManager* shading = ShadingManager::Instance.get()) shading->handleLevelLoaded(level->object());
  if (dynamicDifficultyOn()) PlayerSkillTracker::handleLevelLoaded(*level);
  // Cleared last, so requests are refused until the screen, storage and reports are done.
  levelChangeRunning_ = false;
}

void GameManager::loadLevelLogged(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex, bool allowSkip) {
  try {
    loadLevel(optionalLevelDefinition, optionalLevelIndex, allowSkip);
  } catch (const std::exception& e) {
    Log::error(e.what());
    // loadLevel clears the mark only when it runs to its end; without this line one failed load
    // would block all later changes that check it.
    levelChangeRunning_ = false;
  }
}

void GameManager::unloadLevel() {
  if (!level) return;
  // The tracker needs the level while it still exists, so it is told before the destruction.
  if (dynamicDifficultyOn()) PlayerSkillTracker::handleLevelUnloaded(*level);
  engine::destroy(&level->object());
  // loadLevel throws while `level` is set, so the reference is cleared here at once.
  level = nullptr;
  Log::info("Unloading level " + std::to_string(previouslyLoadedLevelIndex));
}

void GameManager::storeLevelIndex() {
  engine::Preferences::setInt(LEVEL_INDEX_KEY, levelIndex);
  engine::Preferences::save();
}

// ---- reload routines ----

engine::Routine GameManager::reloadLevel(engine::Ref<LevelDefinition> optionalLevelDefinition) {
  // The manager may be destroyed while the routine is suspended; this reference is tested before
  // members are used again. The definition is taken as a Ref by value for the same reason, as the
  // coroutine keeps its own copy across the waits.
  engine::Ref<GameManager> self = this;
  destroyCurrentScreenNow();
  unloadLevel();
  engine::Ref<LevelDefinition> definition = getLevelDefinition(optionalLevelDefinition.get(), -1);
  if (definition) co_await definition->preloadLevel();
  co_await engine::nextFrame();
  // The original argument is passed on, not the definition preloaded above, so that loadLevel can
  // tell a special request from the main list.
  if (self) loadLevelLogged(optionalLevelDefinition.get(), -1, true);
}

// Unlike the overload above, this one does not preload; loadLevel resolves the index after the
// frame's wait.
engine::Routine GameManager::reloadLevel(int optionalLevelIndex) {
  engine::Ref<GameManager> self = this;
  destroyCurrentScreenNow();
  unloadLevel();
  co_await engine::nextFrame();
  if (self) loadLevelLogged(nullptr, optionalLevelIndex, true);
}

engine::Routine GameManager::doLoadLevelDirectly(int index) {
  destroyCurrentScreenNow();
  unloadLevel();
  levelIndex = index;
  co_await engine::nextFrame();
  // Skipping is off so that the level asked for opens even if it wants to be skipped.
  loadLevelLogged(nullptr, -1, false);
  // loadLevel has already stored the index if it succeeded; this call also stores it when the load
  // failed.
  storeLevelIndex();
}

// ---- level changes ----

bool GameManager::refuseLevelChange(const char* operation) const {
  // This only tests the mark; a caller that goes ahead has to set it with beginLevelChange.
  if (!levelChangeRunning_) return false;
  Log::info(std::string("GameManager.") + operation + "(): a level change is already running; request refused");
  return true;
}

UITransition* GameManager::newTransition() const { return createScreen(gameTransition, "transition"); }

void GameManager::runTransition(UITransition* transition, UITransition::Action action) {
  if (transition) transition->transition(std::move(action));
  else startRoutine(action());
}

bool GameManager::isReviewLevel() const { return level && level->object().getComponent<RequestReview>(); }

namespace {

using GM = GameManager;

// The type carries no fields here; isReviewLevel only asks whether the level's object has the
// component.
const engine::TypeRegistration<RequestReview, engine::Behaviour> reviewMarker("RequestReview");

const engine::TypeRegistration<GM, engine::Behaviour> registration("GameManager", [](auto& t) {
  // Editor-set members are registered, while run-time state such as `ui`, `level` and the counters
  // is left out. The operations at the end all take no arguments.
  t.field("gameStartUiTemplate", &GM::gameStartUiTemplate)
      .field("gameCompleteUiTemplate", &GM::gameCompleteUiTemplate)
      .field("gameOverUiTemplate", &GM::gameOverUiTemplate)
      .field("gameTransition", &GM::gameTransition)
      .field("internetRequiredUI", &GM::internetRequiredUI)
      .field("productionDebugConsole", &GM::productionDebugConsole)
      .field("rewardUiTemplate", &GM::rewardUiTemplate)
      .field("specialLevelAdProgressionUI", &GM::specialLevelAdProgressionUI)
      .field("specialLevelAdUI", &GM::specialLevelAdUI)
      .field("specialLevelIntroUI", &GM::specialLevelIntroUI)
      .field("gameplayUiTemplate", &GM::gameplayUiTemplate)
      .field("storeUiTemplate", &GM::storeUiTemplate)
      .field("modalTextDialogUI", &GM::modalTextDialogUI)
      .field("templateReferences", &GM::templateReferences)
      .field("levelIndex", &GM::levelIndex)
      .field("loadLevelOnStart", &GM::loadLevelOnStart)
      .field("gameName", &GM::gameName)
      .field("showStartUIWhenLevelLoads", &GM::showStartUIWhenLevelLoads)
      .field("multiTouchEnabled", &GM::multiTouchEnabled)
      .field("supportMultiTouch", &GM::supportMultiTouch)
      .field("levelsDefinitionList", &GM::levelsDefinitionList)
      .field("fakeLevelsDefinitionList", &GM::fakeLevelsDefinitionList)
      .field("previousLevelsDefinitionList", &GM::previousLevelsDefinitionList)
      .field("gameOpenTransitionColor", &GM::gameOpenTransitionColor)
      .field("crossPromo", &GM::crossPromo)
      .field("indexToStartShowingStoreButton", &GM::indexToStartShowingStoreButton)
      .field("seasonalModel", &GM::seasonalModel)
      .operation("handleLevelStarted", &GM::handleLevelStarted)
      .operation("handleResetGame", &GM::handleResetGame)
      .operation("handleAdvanceStore", &GM::handleAdvanceStore)
      .operation("skipAndAdvanceLoadedLevel", &GM::skipAndAdvanceLoadedLevel)
      .operation("handleLevelSkipped", &GM::handleLevelSkipped)
      .operation("loadNextLevel", &GM::loadNextLevel)
      .operation("loadPrevLevel", &GM::loadPrevLevel)
      .operation("showProductionDebugConsole", &GM::showProductionDebugConsole)
      .operation("hideModal", &GM::hideModal);
});

}  // namespace
}  // namespace vandoly
