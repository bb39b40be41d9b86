#pragma once
// The in-level HUD on the gameplay screen's object. It owns the canvas
// circles that follow the level's guide points and the texts of the level's
// message components (copies of inactive templates, rebuilt whenever the
// level or a cut scene starts), the level title and thumbnail, the continue
// and skip buttons of step points, the tutorial box and the progress bars.
// Others reach it by a scene search or through the game manager; the level
// loop asks it to hide its side buttons. It is also the host of the level's
// speech bubbles.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "game/flow/ContinueButtonBehavior.h"
#include "game/ui/SpeechBubbleUI.h"

namespace engine {
class Button;
class Image;
class LocalizedStringBinder;
class Text;
class Transform;
}  // namespace engine

namespace vandoly {

class AudioBarVisualization;
class DoubleTapRightSide;
class DraggableStepPoint;
class GuidePoint;
class GuidePointSprite;
class Level;
class LinearSliderUI;
class MessageFeedbackText;
class ProgressManager;
class StepSlider;
class StepSliderSprite;
class TimelineProgressSlider;
class StepProgressBar;
class TutorialFeedback;
class UIManager;

class BlendShapeGameplayUI : public SpeechBubbleUI {
 public:
  // Inactive circle templates; useThickerCircleHints picks the thick one.
  engine::Ref<GuidePointSprite> thinGuidePointImage;
  engine::Ref<GuidePointSprite> thickGuidePointImage;
  engine::Ref<MessageFeedbackText> messageFeedbackText;  // inactive template
  engine::Ref<StepSliderSprite> stepSliderSpriteTemplate;  // inactive template
  engine::Ref<engine::Transform> stepSliderParent;         // where slider sprites go
  engine::Ref<engine::Text> titleText;
  // Renders a "Levels" entry into titleText.
  engine::Ref<engine::LocalizedStringBinder> titleLocalizeStringEvent;
  engine::Ref<engine::SceneObject> titleContainer;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Button> skipButton;
  engine::Ref<ContinueButtonBehavior> continueButtonBehavior;  // of the button last shown
  engine::Ref<engine::Image> levelThumbnailContainer;
  engine::Ref<engine::Image> levelThumbnailImage;
  engine::Ref<engine::SceneObject> storyButton;
  engine::Ref<engine::SceneObject> storeButton;
  engine::Ref<engine::SceneObject> debugNavigationLeftButton;
  engine::Ref<engine::SceneObject> debugNavigationRightButton;
  engine::Ref<engine::SceneObject> debugNavigationCutSceneRightButton;
  engine::Ref<engine::Text> debugFpsText;  // the frame-rate monitor's output while debugging
  engine::Ref<engine::SceneObject> restartButton;
  engine::Ref<engine::SceneObject> settingsButton;
  bool touchEnabled = true;
  engine::Ref<UIManager> settingsUiTemplate;  // an overlay, not the current screen
  engine::Ref<ProgressManager> progressManager;     // the step bar
  engine::Ref<ProgressManager> tapProgressManager;  // the tap-challenge bar
  engine::Ref<StepProgressBar> stepProgressBar;      // the player's run through the level
  engine::TweenHandle thumbnailTween;
  engine::Ref<LinearSliderUI> linearSliderUi;  // inactive while no slider step point holds it
  engine::Ref<AudioBarVisualization> audioBarVisualization;  // the music bars, shown on runner levels
  engine::Ref<TutorialFeedback> tutorialFeedback;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<DoubleTapRightSide> doubleTapRightSideTemplate;  // the rewind hint

  static constexpr int kOwnSearchDepth = 5;  // circles and message texts below the HUD
  static constexpr float kTitleFadeInSeconds = 0.25f, kTitleFadeOutSeconds = 0.5f, kThumbnailFadeInSeconds = 0.25f;

  // The live HUD of the scene (searched two levels below each root), or null.
  static BlendShapeGameplayUI* findInScene(int depth = 2);

  // ---- lifecycle ----
  // Hides the step buttons; on a step level that is not a runner the
  // tutorial box shows only its start text and the music bars hide.
  void onCreate() override;
  // With the debug navigation switched on: its buttons, and the frame rate
  // when the monitor runs.
  void onStart() override;

  // ---- guide-point circles and the level's content ----
  GuidePointSprite* getGuidePointSprite() const;
  // A live copy of the circle template bound to the point and its control
  // point, beside the template.
  GuidePointSprite* createGuidePointSprite(GuidePoint& guidePoint);
  void destroyGuidePointSprite(const GuidePoint& guidePoint);
  void hideAllGuidePointSprites();
  // Circles and message texts made again for `level`; the title and the
  // thumbnail reset for it.
  void updateGuidePoints(Level& level);
  // The rewind hint for `slider` on the HUD's canvas, and its removal when
  // that rewind ends.
  void createTimelineProgressSliderSprite(TimelineProgressSlider& slider);
  void destroyTimelineProgressSliderSprite(const TimelineProgressSlider& slider);
  StepSliderSprite* createStepSliderSprite(StepSlider& slider);
  void destroyStepSliderSprite(const StepSlider& slider);

  // ---- step points and their buttons ----
  void setStepPoint(DraggableStepPoint& stepPoint);
  void clearStepPoint();
  // A skip request gives way to a shown continue button; a continue request
  // takes a shown skip button away. An already shown button keeps its
  // earlier behaviour; a finished level shows nothing.
  void showContinueButton(ContinueButtonBehavior& behavior, ContinueButtonType type);
  void hideContinueButton();
  void handleContinueButtonClicked();
  void handleSkipButtonClicked();
  void handleLevelFinished();

  // ---- buttons and title ----
  // Deactivates the settings, restart, store and story buttons.
  void hideButtons();
  void hideRestartButton();
  void hideStoryButton();
  void hideStoreButton();
  void hideThumbnail();
  // `action` runs on the first click only; the exit button shows.
  void registerExitButtonHandler(std::function<void()> action);
  void handleSettingsClick();
  void toggleShading();
  void loadNextLevel();
  void loadPrevLevel();
  // Debug navigation: the loaded step level's current cut scene advances.
  void debugAdvanceCutScene();

  // keyId 0: `fallback` as plain text, the container hidden when it is
  // empty. Otherwise the "Levels" entry keyId, whatever the fallback.
  void setTitle(std::int64_t keyId, const std::string& fallback);

 private:
  void createMessageTexts(Level& level);
  void showThumbnail(Level& level);
  void clickHeldBehavior(engine::Button* button, ContinueButtonType type);
};

}  // namespace vandoly
