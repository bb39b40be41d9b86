#pragma once
// The in-level HUD on the gameplay screen's object. The level loop asks it
// to hide its side buttons; levels push their title into it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class LocalizedStringBinder;
class Text;
}  // namespace engine

namespace vandoly {

class DoubleTapRightSide;
class TimelineProgressSlider;

class BlendShapeGameplayUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleText;
  // Renders a "Levels" entry into titleText.
  engine::Ref<engine::LocalizedStringBinder> titleLocalizeStringEvent;
  engine::Ref<engine::SceneObject> titleContainer;
  engine::Ref<engine::SceneObject> debugNavigationLeftButton;
  engine::Ref<engine::SceneObject> debugNavigationRightButton;
  engine::Ref<engine::SceneObject> debugNavigationCutSceneRightButton;
  engine::Ref<engine::Text> debugFpsText;  // the frame-rate monitor's output while debugging
  engine::Ref<engine::SceneObject> settingsButton;
  engine::Ref<engine::SceneObject> restartButton;
  engine::Ref<engine::SceneObject> storeButton;
  engine::Ref<engine::SceneObject> storyButton;
  engine::Ref<DoubleTapRightSide> doubleTapRightSideTemplate;  // the rewind hint

  // Deactivates the settings, restart, store and story buttons.
  void hideButtons();
  void hideRestartButton();
  void hideStoryButton();
  void hideStoreButton();

  // keyId 0: `fallback` as plain text, the container hidden when it is
  // empty. Otherwise the "Levels" entry keyId, whatever the fallback.
  void setTitle(std::int64_t keyId, const std::string& fallback);

  // The rewind hint for `slider` on the HUD's canvas, and its removal when
  // that rewind ends.
  void createTimelineProgressSliderSprite(TimelineProgressSlider& slider);
  void destroyTimelineProgressSliderSprite(const TimelineProgressSlider& slider);

  // The live HUD of the scene (searched two levels below each root), or null.
  static BlendShapeGameplayUI* findInScene();

  // With the debug navigation switched on: its buttons, and the frame rate
  // when the monitor runs.
  void onStart() override;
};

}  // namespace vandoly
