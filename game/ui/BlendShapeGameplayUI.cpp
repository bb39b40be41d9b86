/*
 * Runs the screen shown during play. Step points are passed on to the tutorial feedback, while the
 * continue and skip buttons share one held behavior that receives their clicks. At most one of
 * these two buttons is brought up at a time, and clearing a step point or finishing the level
 * hides both. The rest switches optional parts on or off and forwards clicks to the managers, and
 * since most references may be unset, they are tested before use.
 */
#include "game/ui/BlendShapeGameplayUI.h"

#include <utility>

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"
#include "game/debug/FPSMonitor.h"
#include "game/feedback/ShadingManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/posing/GuidePointSprite.h"
#include "game/posing/TutorialFeedback.h"
#include "game/timeline/CutScene.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/AudioBarVisualization.h"
#include "game/ui/DoubleTapRightSide.h"
#include "game/ui/LinearSliderUI.h"
#include "game/ui/MessageFeedbackText.h"
#include "game/ui/ProgressManager.h"
#include "game/timeline/StepProgressBar.h"
#include "game/ui/StepSliderSprite.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtils.h"

namespace vandoly {
namespace {

constexpr int kLevelSearchDepth = 2;

// For references to components: it switches off the whole object the component sits on, and an
// unset reference is skipped.
template <typename T>
void deactivate(const engine::Ref<T>& o) {
  if (o) o->object().setActive(false);
}
// A SceneObject is itself the thing to switch off, so it needs its own overload. Being an exact
// match and not a template, it is preferred over the one above.
void deactivate(const engine::Ref<engine::SceneObject>& o) {
  if (o) o->setActive(false);
}

// Searches the scene on each call instead of caching, so a replaced level is not held on to.
Level* activeLevel() { return TransformUtils::findInScene<Level>(kLevelSearchDepth); }

}  // namespace

BlendShapeGameplayUI* BlendShapeGameplayUI::findInScene(int depth) {
  return TransformUtils::findInScene<BlendShapeGameplayUI>(depth, false);
}

void BlendShapeGameplayUI::onCreate() {
  // showContinueButton() ignores a button that is already active, so both must start hidden or the
  // first request would be lost.
  hideContinueButton();
  auto* stepLevel = dynamic_cast<StepRunnerLevel*>(activeLevel());
  // Only a step-runner level without a runner goes on from here: its tutorial shows at the start
  // only, and the music bars are hidden. Other levels keep both as they are.
  if (!stepLevel || stepLevel->runner) return;
  if (TutorialFeedback* tutorial = tutorialFeedback.get()) tutorial->showOnlyOnStart = true;
  deactivate(audioBarVisualization);
}

// Creation and removal both pass the slider and this screen's transform, so the two calls have to
// be made with the same slider to match up.
void BlendShapeGameplayUI::createTimelineProgressSliderSprite(TimelineProgressSlider& slider) {
  if (doubleTapRightSideTemplate) DoubleTapRightSide::createFor(slider, *doubleTapRightSideTemplate, transform());
}

void BlendShapeGameplayUI::destroyTimelineProgressSliderSprite(const TimelineProgressSlider& slider) {
  DoubleTapRightSide::destroyFor(slider, transform());
}

void BlendShapeGameplayUI::onStart() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  // Missing flags count as debug buttons off.
  if (!flags || !flags->showDebugLevelNavigationButtons) return;
  // Walks over pointers to the members, so the references are not copied; the unset ones are
  // skipped.
  for (auto* button : {&debugNavigationLeftButton, &debugNavigationRightButton, &debugNavigationCutSceneRightButton})
    if (*button) (*button)->setActive(true);
  FPSMonitor* monitor = FPSMonitor::Instance.get();
  // The navigation buttons are already on by now, so a missing monitor or text costs only the
  // frame-rate display.
  if (!monitor || !debugFpsText) return;
  debugFpsText->object().setActive(true);
  monitor->text = debugFpsText;
}

// ---- step points and their buttons ----

void BlendShapeGameplayUI::setStepPoint(DraggableStepPoint& stepPoint) {
  if (TutorialFeedback* tutorial = tutorialFeedback.get()) tutorial->setStepPoint(stepPoint);
}

// Hides the buttons even when there is no tutorial, as they belong to the step point that is
// ending.
void BlendShapeGameplayUI::clearStepPoint() {
  hideContinueButton();
  if (TutorialFeedback* tutorial = tutorialFeedback.get()) tutorial->clearStepPoint();
}

// Continue takes precedence over Skip. A Skip request is dropped while Continue is showing,
// whereas a Continue request removes a visible Skip button and takes over the held behavior.
void BlendShapeGameplayUI::showContinueButton(ContinueButtonBehavior& behavior, ContinueButtonType type) {
  if (Level* level = activeLevel(); level && level->isFinished()) return;
  engine::Button* target = continueButton.get();
  if (type == ContinueButtonType::Skip) {
    if (target && target->object().activeSelf()) return;
    target = skipButton.get();
  } else {
    deactivate(skipButton);
  }
  // When the wanted button is already up, the behavior that brought it up keeps it; a second
  // caller neither replaces it nor hears handleButtonShown().
  if (!target || target->object().activeSelf()) return;
  // Held before the button appears, so a click cannot reach an earlier behavior.
  continueButtonBehavior = &behavior;
  target->object().setActive(true);
  behavior.handleButtonShown(target);
}

// Leaves the held behavior in place; the next button shown replaces it.
void BlendShapeGameplayUI::hideContinueButton() {
  deactivate(continueButton);
  deactivate(skipButton);
}

void BlendShapeGameplayUI::handleContinueButtonClicked() {
  clickHeldBehavior(continueButton.get(), ContinueButtonType::Continue);
}

void BlendShapeGameplayUI::handleSkipButtonClicked() {
  clickHeldBehavior(skipButton.get(), ContinueButtonType::Skip);
}

// Both buttons share one held behavior, so the type tells it which of them was clicked. Without a
// behavior or a button the click does nothing.
void BlendShapeGameplayUI::clickHeldBehavior(engine::Button* button, ContinueButtonType type) {
  if (ContinueButtonBehavior* behavior = continueButtonBehavior.get(); behavior && button)
    behavior->handleButtonClicked(button, type);
}

// Hiding is enough to keep the buttons away, because showContinueButton() refuses while the level
// reports itself finished.
void BlendShapeGameplayUI::handleLevelFinished() {
  hideContinueButton();
  deactivate(tutorialFeedback);
}

// ---- buttons and title ----

void BlendShapeGameplayUI::hideButtons() {
  // Covers these four only; the exit button, the thumbnail and the debug buttons have their own
  // switches.
  for (auto* button : {&settingsButton, &restartButton, &storeButton, &storyButton}) deactivate(*button);
}

void BlendShapeGameplayUI::hideRestartButton() { deactivate(restartButton); }
void BlendShapeGameplayUI::hideStoryButton() { deactivate(storyButton); }
void BlendShapeGameplayUI::hideStoreButton() { deactivate(storeButton); }
void BlendShapeGameplayUI::hideThumbnail() { deactivate(levelThumbnailContainer); }

// The exit button is made visible here, once there is an action for it to run. Without an exit
// button the action is dropped.
void BlendShapeGameplayUI::registerExitButtonHandler(std::function<void()> action) {
  engine::Button* button = exitButton.get();
  if (!button) return;
  button->onClick.add(this, std::move(action));
  // The action may remove the button, so the second handler holds a reference it can test. It
  // turns the button off after a click, which keeps the exit from being started twice.
  engine::Ref<engine::Button> once = button;
  button->onClick.add(this, [once] {
    if (once) once->interactable = false;
  });
  button->object().setActive(true);
}

void BlendShapeGameplayUI::handleSettingsClick() {
  // Each click creates a new settings screen from the template.
  if (const UIManager* settings = settingsUiTemplate.get()) engine::instantiate(*settings);
}

void BlendShapeGameplayUI::toggleShading() {
  if (ShadingManager* shading = ShadingManager::Instance.get()) shading->toggleShading();
}

void BlendShapeGameplayUI::loadNextLevel() {
  if (GameManager* game = GameManager::Instance.get()) game->loadNextLevel();
}

void BlendShapeGameplayUI::debugAdvanceCutScene() {
  GameManager* game = GameManager::Instance.get();
  auto* level = game ? dynamic_cast<StepRunnerLevel*>(game->getLoadedLevel()) : nullptr;
  // Does nothing unless the loaded level is a step-runner level with a current cut scene.
  if (level && level->currentCutScene) level->currentCutScene->advanceCutScene();
}

void BlendShapeGameplayUI::loadPrevLevel() {
  if (GameManager* game = GameManager::Instance.get()) game->loadPrevLevel();
}

void BlendShapeGameplayUI::setTitle(std::int64_t keyId, const std::string& fallback) {
  // Either a key or a fallback is enough to show the container: key 0 with "Intro" shows it, key
  // 42 with no fallback shows it, and key 0 with no fallback hides it.
  if (engine::SceneObject* container = titleContainer.get()) container->setActive(keyId != 0 || !fallback.empty());
  UIUtils::setLevelsText(titleText.get(), titleLocalizeStringEvent.get(), keyId, fallback);
}

namespace {

// SpeechBubbleUI is the registered base, so only what this class adds is listed. The click
// handlers are published as operations, so they can be reached by name; if a method is renamed,
// its string should stay as it is.
const engine::TypeRegistration<BlendShapeGameplayUI, SpeechBubbleUI> registration(
    "BlendShapeGameplayUI", [](auto& t) {
      using H = BlendShapeGameplayUI;
      t.field("thinGuidePointImage", &H::thinGuidePointImage)
          .field("thickGuidePointImage", &H::thickGuidePointImage)
          .field("messageFeedbackText", &H::messageFeedbackText)
          .field("stepSliderSpriteTemplate", &H::stepSliderSpriteTemplate)
          .field("stepSliderParent", &H::stepSliderParent)
          .field("titleText", &H::titleText)
          .field("titleLocalizeStringEvent", &H::titleLocalizeStringEvent)
          .field("titleContainer", &H::titleContainer)
          .field("continueButton", &H::continueButton)
          .field("skipButton", &H::skipButton)
          .field("levelThumbnailContainer", &H::levelThumbnailContainer)
          .field("levelThumbnailImage", &H::levelThumbnailImage)
          .field("storyButton", &H::storyButton)
          .field("storeButton", &H::storeButton)
          .field("debugNavigationLeftButton", &H::debugNavigationLeftButton)
          .field("debugNavigationRightButton", &H::debugNavigationRightButton)
          .field("debugNavigationCutSceneRightButton", &H::debugNavigationCutSceneRightButton)
          .field("debugFpsText", &H::debugFpsText)
          .field("restartButton", &H::restartButton)
          .field("settingsButton", &H::settingsButton)
          .field("settingsUiTemplate", &H::settingsUiTemplate)
          .field("progressManager", &H::progressManager)
          .field("stepProgressBar", &H::stepProgressBar)
          .field("tapProgressManager", &H::tapProgressManager)
          .field("linearSliderUi", &H::linearSliderUi)
          .field("audioBarVisualization", &H::audioBarVisualization)
          .field("tutorialFeedback", &H::tutorialFeedback)
          .field("exitButton", &H::exitButton)
          .field("doubleTapRightSideTemplate", &H::doubleTapRightSideTemplate)
          .operation("hideRestartButton", &H::hideRestartButton)
          .operation("hideStoryButton", &H::hideStoryButton)
          .operation("hideStoreButton", &H::hideStoreButton)
          .operation("hideButtons", &H::hideButtons)
          .operation("hideThumbnail", &H::hideThumbnail)
          .operation("hideAllGuidePointSprites", &H::hideAllGuidePointSprites)
          .operation("handleContinueButtonClicked", &H::handleContinueButtonClicked)
          .operation("handleSkipButtonClicked", &H::handleSkipButtonClicked)
          .operation("handleSettingsClick", &H::handleSettingsClick)
          .operation("toggleShading", &H::toggleShading)
          .operation("loadNextLevel", &H::loadNextLevel)
          .operation("loadPrevLevel", &H::loadPrevLevel)
          .operation("debugAdvanceCutScene", &H::debugAdvanceCutScene);
    });

}  // namespace
}  // namespace vandoly
