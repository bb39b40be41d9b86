#include "game/ui/BlendShapeGameplayUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedStringBinder.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"
#include "game/debug/FPSMonitor.h"
#include "game/flow/FeatureFlags.h"
#include "game/ui/DoubleTapRightSide.h"

namespace vandoly {
namespace {

void deactivate(const engine::Ref<engine::SceneObject>& o) {
  if (o) o->setActive(false);
}

}  // namespace

void BlendShapeGameplayUI::hideButtons() {
  for (auto* button : {&settingsButton, &restartButton, &storeButton, &storyButton}) deactivate(*button);
}

void BlendShapeGameplayUI::hideRestartButton() { deactivate(restartButton); }
void BlendShapeGameplayUI::hideStoryButton() { deactivate(storyButton); }
void BlendShapeGameplayUI::hideStoreButton() { deactivate(storeButton); }

void BlendShapeGameplayUI::createTimelineProgressSliderSprite(TimelineProgressSlider& slider) {
  if (doubleTapRightSideTemplate) DoubleTapRightSide::createFor(slider, *doubleTapRightSideTemplate, transform());
}

void BlendShapeGameplayUI::destroyTimelineProgressSliderSprite(const TimelineProgressSlider& slider) {
  DoubleTapRightSide::destroyFor(slider, transform());
}

void BlendShapeGameplayUI::onStart() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  if (!flags || !flags->showDebugLevelNavigationButtons) return;
  for (auto* button : {&debugNavigationLeftButton, &debugNavigationRightButton, &debugNavigationCutSceneRightButton})
    if (*button) (*button)->setActive(true);
  FPSMonitor* monitor = FPSMonitor::Instance.get();
  if (!monitor || !debugFpsText) return;
  debugFpsText->object().setActive(true);
  monitor->text = debugFpsText;
}

BlendShapeGameplayUI* BlendShapeGameplayUI::findInScene() {
  return TransformUtils::findInScene<BlendShapeGameplayUI>(2, false);
}

void BlendShapeGameplayUI::setTitle(std::int64_t keyId, const std::string& fallback) {
  engine::SceneObject* container = titleContainer.get();
  engine::LocalizedStringBinder* binder = titleLocalizeStringEvent.get();
  if (keyId == 0) {
    if (container) container->setActive(!fallback.empty());
    if (binder) binder->setEnabled(false);
    if (engine::Text* text = titleText.get()) text->setText(fallback);
    return;
  }
  if (container) container->setActive(true);
  if (!binder) return;
  binder->setLocalizedString({"Levels", keyId});
  binder->setEnabled(true);
}

namespace {

const engine::TypeRegistration<BlendShapeGameplayUI, engine::Behaviour> registration(
    "BlendShapeGameplayUI", [](auto& t) {
      t.field("settingsButton", &BlendShapeGameplayUI::settingsButton)
          .field("restartButton", &BlendShapeGameplayUI::restartButton)
          .field("storeButton", &BlendShapeGameplayUI::storeButton)
          .field("storyButton", &BlendShapeGameplayUI::storyButton)
          .field("titleText", &BlendShapeGameplayUI::titleText)
          .field("titleLocalizeStringEvent", &BlendShapeGameplayUI::titleLocalizeStringEvent)
          .field("titleContainer", &BlendShapeGameplayUI::titleContainer)
          .field("debugNavigationLeftButton", &BlendShapeGameplayUI::debugNavigationLeftButton)
          .field("debugNavigationRightButton", &BlendShapeGameplayUI::debugNavigationRightButton)
          .field("debugNavigationCutSceneRightButton", &BlendShapeGameplayUI::debugNavigationCutSceneRightButton)
          .field("debugFpsText", &BlendShapeGameplayUI::debugFpsText)
          .field("doubleTapRightSideTemplate", &BlendShapeGameplayUI::doubleTapRightSideTemplate)
          .operation("hideRestartButton", &BlendShapeGameplayUI::hideRestartButton)
          .operation("hideStoryButton", &BlendShapeGameplayUI::hideStoryButton)
          .operation("hideStoreButton", &BlendShapeGameplayUI::hideStoreButton)
          .operation("hideButtons", &BlendShapeGameplayUI::hideButtons);
    });

}  // namespace
}  // namespace vandoly
