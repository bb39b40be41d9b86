#pragma once
// The single controller of the "Game" scene, reached through Instance. It
// restores and stores the 1-based main level index ("LevelIndex"), chooses
// the active level list, loads one level at a time from it, holds the one
// current screen `ui`, and moves between levels: start, completion,
// failure, restart, skip, advance, reset and the testers' next and previous.
//
// Level changes: every change runs a reload routine (destroy the current
// screen, unload, preload, wait a frame, load, open the next screen), at the
// midpoint of a transition screen or at once. While one change runs, a
// second request (a double tap, a button during the transition) is refused
// with a log line until the running reload has loaded; the interceptors that
// packs install (willInterceptRestart, willInterceptCompletion) start their
// own changes and are not refused here. A load that fails ("Attempting to
// load a level while one is already loaded", "Level 1 not found.") is logged
// as an error and ends that change; the game goes on.
//
// Screens: the replacing operations hide and destroy `ui` with its own fade
// before they create the next; dialogs, the special-level intro, the
// internet notice and the testers' console sit beside it. A missing
// template is logged and gives none.
//
// Storage: the index is written and flushed as it changes. Where a change
// goes with other stored values (completion: the next index and the level's
// gems; a level or item bought with gems or a reward), the caller wraps them
// in one engine::Preferences::batch so a killed run keeps all or none; an
// index flush inside the batch waits for its end.
//
// Reports: every level report (issue...) logs its line when the engine log is
// on and is handed, with `levelIndex`, to each sink of `analyticsHelpers` in
// list order; the sinks are the AnalyticsHelper components on this object,
// collected once at start. Step reports (notify...) go to the sinks without a
// log line.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"
#include "game/economy/InternetRequiredUI.h"
#include "game/economy/SeasonalRewardModel.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/economy/SpecialLevelAdProgressionUI.h"
#include "game/economy/SpecialLevelAdUI.h"
#include "game/economy/SpecialLevelIntroUI.h"
#include "game/economy/VIPRewardUI.h"
#include "game/flow/AnalyticsHelper.h"
#include "game/flow/Level.h"
#include "game/flow/LevelDefinition.h"
#include "game/flow/LevelDefinitionList.h"
#include "game/flow/TemplateReferences.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIModalTextDialog.h"
#include "game/ui/UIStore.h"
#include "game/ui/UITransition.h"

namespace vandoly {

class GameManager : public engine::Behaviour {
 public:
  inline static engine::Ref<GameManager> Instance;
  // True: the main list; false: the alternative list. Set by the loader.
  inline static bool realGame = true;
  static constexpr const char* LEVEL_INDEX_KEY = "LevelIndex";

  // ---- screen templates (editor-set) ----
  engine::Ref<UIManager> gameStartUiTemplate;  // shown when a level loads
  engine::Ref<UIComplete> gameCompleteUiTemplate;
  engine::Ref<UIManager> gameOverUiTemplate;
  engine::Ref<UITransition> gameTransition;  // the transition of every level change
  engine::Ref<InternetRequiredUI> internetRequiredUI;
  engine::Ref<UIManager> productionDebugConsole;  // the testers' console
  engine::Ref<VIPRewardUI> rewardUiTemplate;
  engine::Ref<SpecialLevelAdProgressionUI> specialLevelAdProgressionUI;
  engine::Ref<SpecialLevelAdUI> specialLevelAdUI;
  engine::Ref<SpecialLevelIntroUI> specialLevelIntroUI;
  engine::Ref<UIGameplay> gameplayUiTemplate;
  engine::Ref<UIStore> storeUiTemplate;
  engine::Ref<UIModalTextDialog> modalTextDialogUI;
  engine::Ref<TemplateReferences> templateReferences;  // the registry on this object

  // ---- editor-set fields ----
  int levelIndex = 1;  // 1-based; may exceed the list size (lists wrap)
  bool loadLevelOnStart = true;  // open with a transition that loads the first level
  std::string gameName;
  bool showStartUIWhenLevelLoads = true;  // a loaded level waits on the start screen
  bool multiTouchEnabled = false;
  bool supportMultiTouch = false;  // read by the touch input
  engine::Ref<LevelDefinitionList> levelsDefinitionList;          // the main list
  engine::Ref<LevelDefinitionList> fakeLevelsDefinitionList;      // while realGame is false
  engine::Ref<LevelDefinitionList> previousLevelsDefinitionList;  // the earlier level order
  engine::Color gameOpenTransitionColor = engine::Color::black;
  engine::Ref<engine::SceneObject> crossPromo;
  int indexToStartShowingStoreButton = 5;
  engine::Ref<SeasonalRewardModel> seasonalModel;  // may take the first start over

  // ---- run-time state ----
  engine::Ref<UIManager> ui;  // the current screen, at most one
  engine::Ref<Level> level;   // the loaded level, or none between levels
  int previouslyLoadedLevelIndex = 0;
  int numberOfLevelFailsInARow = 0;     // of the current level index
  int numberOfLevelSuccessesInARow = 0;  // since the last load
  std::vector<engine::Ref<AnalyticsHelper>> analyticsHelpers;
  engine::Ref<LevelDefinitionList> levelsTemplate;  // the list template now instantiated
  engine::Ref<LevelDefinitionList> levels;          // the active list
  int maxLevelIndex = 0;  // the size of the active list, taken at start
  bool wasLevelIndexDecrementedSinceLastIncrement = false;
  engine::Color defaultCameraColor = engine::Color::black;  // the main camera's at creation
  bool initialized = false;
  bool paused = false;  // gameplay pause

  void onCreate() override;
  void onStart() override;

  // ---- level loop ----
  void handleLevelStarted();
  // Once per loaded level instance; a later request for it is logged and ignored.
  void handleLevelComplete(bool showCompletionUi);
  void handleLevelFailed(const std::string& reason);
  void handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex, bool allowShowingRewadUi,
                          bool showAd);
  // `showAd` has no effect here.
  void transitionToNextLevel(bool shouldTransition, bool showAd, LevelDefinition* optionalLevelDefinition = nullptr,
                             UITransition* optionalTransitionInstance = nullptr);
  void handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd);
  void handleResetGame();
  void handleAdvanceStore();
  void skipAndAdvanceLoadedLevel();
  void handleLevelSkipped() { issueLevelSkippedAnalyticsEvent(); }
  // Both leave a special level's index alone and return false for it.
  bool incrementLevelIndex();
  bool decrementLevelIndex();
  // The testers' navigation: a direct load, without a transition or skipping.
  void loadNextLevel();
  void loadPrevLevel();

  // ---- loading ----
  // Throws std::logic_error when a level is loaded and std::runtime_error
  // when not even level 1 has a template; the reload routines log both.
  void loadLevel(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex, bool allowSkip);
  void unloadLevel();
  void loadGameplay();
  engine::Routine reloadLevel() { return reloadLevel(nullptr); }
  engine::Routine reloadLevel(engine::Ref<LevelDefinition> optionalLevelDefinition);
  engine::Routine reloadLevel(int optionalLevelIndex);
  // Instantiates the chosen list when the choice changed.
  void refreshLevels();

  // ---- queries ----
  int getLevelIndex() const { return levelIndex; }
  void setLevelIndex(int index) { levelIndex = index; }
  int getMaxLevelIndex() const { return maxLevelIndex; }
  // The list is being replayed from its start.
  bool isLevelsLooped() const { return levelIndex > maxLevelIndex; }
  LevelDefinition* getLevelDefinition(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex);
  LevelDefinition* getLevelDefinitionForIndex(int index);
  Level* getLoadedLevel() const { return level.get(); }
  bool isSpecialLevelLoaded() const { return level && level->isSpecialLevel; }
  std::string getSpecialLevelPackName() const { return level ? level->specialLevelPackName : std::string(); }
  UIManager* getUi() const { return ui.get(); }
  LevelDefinitionList* getLevels() const { return levels.get(); }
  bool isReviewLevel() const;
  bool sztuczka() const { return false; }
  bool shouldHideObjectionableContent() const { return false; }
  // A level change has been started and its reload has not loaded yet.
  bool isLevelChangeRunning() const { return levelChangeRunning_; }

  // ---- screens ----
  BlendShapeGameplayUI* getGameplayUi() const;
  UIGameplay* showGameplayUi();
  BlendShapeGameplayUI* hideGameplayUi();
  BlendShapeGameplayUI* hideGameplayButtons();
  UIStore* showStoreUi();
  SpecialLevelAdProgressionUI* showSpecialLevelAdProgressionUi(SpecialAdProgressionItemModel* model);
  VIPRewardUI* showRewardUi();
  SpecialLevelAdUI* showSpecialLevelPackAdUi();
  SpecialLevelIntroUI* showSpecialLevelIntroUi();
  UIModalTextDialog* showModalTextDialogUi(const std::string& title, const std::string& message, bool success);
  void hideModal();
  void hideModalById(const std::string& id);
  InternetRequiredUI* showInternetRequiredUI();
  void showProductionDebugConsole();
  void precreateCompleteUiInstance();

  // ---- reports ----
  void issueLevelStartedAnalyticsEvent();
  void issueLevelCompletedAnalyticsEvent();
  // Followed by the excessive-failures report from the third failure in a row.
  void issueLevelFailedAnalyticsEvent(const std::string& reason);
  void issueExcessiveFailuresInARowAnalyticsEvent();
  void issueLevelSkippedAnalyticsEvent();
  void issueLevelRestartdAnalyticsEvent();
  void notifyLevelStepProgressionStart(int stepIndex);
  void notifyLevelStepProgressionComplete(int stepIndex);
  void notifyLevelStepProgressionFail(int stepIndex);

 private:
  struct LoadedLevelReport {
    bool isSpecial = false;
    std::string specialLevelPackName;
    int specialLevelIndex = 0;
  };
  // Logs the report's line and returns what the sinks are told of the level.
  LoadedLevelReport describeReport(const char* event) const;
  void collectAnalyticsHelpers();
  template <typename Call>
  void toSinks(const Call& call) {
    for (auto& sink : analyticsHelpers)
      if (sink) call(*sink);
  }

  // ---- level changes ----
  // True (with the log line) when a change is running and `operation` must wait.
  bool refuseLevelChange(const char* operation) const;
  void beginLevelChange() { levelChangeRunning_ = true; }
  // A new instance of gameTransition, or none (logged) without the template.
  UITransition* newTransition() const;
  // Runs `action` at the transition's full cover, or at once without one.
  void runTransition(UITransition* transition, UITransition::Action action);
  engine::Routine doLoadLevelDirectly(int index);
  engine::Routine doCompleteLevel(bool showCompletionUi);
  // loadLevel with its failures logged; the change ends with them.
  void loadLevelLogged(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex, bool allowSkip);
  void storeLevelIndex();
  void reportCritical(const char* message);

  // ---- screens ----
  void hideCurrentScreen();
  // Without a fade: the reload routines clear the view under the cover.
  void destroyCurrentScreenNow();
  template <typename T>
  T* createScreen(const engine::Ref<T>& screenTemplate, const char* name) const;
  template <typename T>
  T* replaceScreen(const engine::Ref<T>& screenTemplate, const char* name, bool unloads);
  // The first dialog at the scene roots (depth 2) not already leaving, of
  // `id` when one is given.
  UIModalTextDialog* findOpenModal(const std::string* id) const;

  bool levelChangeRunning_ = false;
};

}  // namespace vandoly
