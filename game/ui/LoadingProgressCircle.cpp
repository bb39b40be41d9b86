/*
 * Fills a circle image over `duration` seconds while active, then reports completion and fades
 * out. Activation starts the fill from zero, tells the gain-focus listeners and places the circle
 * over the followed object; deactivation stops the fill and tells the lose-focus listeners.
 * Leaving early therefore means starting over, while a completed circle ignores later activations.
 */
#include "game/ui/LoadingProgressCircle.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIUtils.h"

namespace vandoly {

void LoadingProgressCircle::onCreate() {
  rectTransform = engine::RectTransform::find(object());
  if (auto* canvas = object().getComponentInParent<engine::Canvas>())
    canvasRectTransform = engine::RectTransform::find(canvas->object());
}

void LoadingProgressCircle::onActivate() {
  if (complete) return;
  // Without an image there is no tween to finish the loading; handleLoadingComplete then has to be
  // called from elsewhere, for which it is registered as an operation.
  if (image) {
    image->setFillAmount(0.0f);
    tween = engine::UiTweens::fillAmount(*image, 1.0f, duration)
                .setEase(engine::Ease::Linear)
                .onComplete([this] { handleLoadingComplete(); });
  }
  gainFocusListeners.invoke();
  updatePosition();
}

void LoadingProgressCircle::onDeactivate() {
  // Stopped before the listeners run, so the completion callback cannot follow a loss of focus.
  tween.kill();
  loseFocusListeners.invoke();
}

void LoadingProgressCircle::handleLoadingComplete() {
  // The listeners run before the flag is set, so one that reads `complete` still sees false.
  completionListeners.invoke();
  complete = true;
  if (image) engine::UiTweens::fade(*image, 0.0f, kFadeSeconds);
  if (bgImage) engine::UiTweens::fade(*bgImage, 0.0f, kFadeSeconds);
  // The destruction waits as long as the fades last, so they can play out.
  if (destroyOnCompletion) engine::destroy(&object(), kFadeSeconds);
}

void LoadingProgressCircle::updatePosition() {
  const engine::Camera* camera = engine::Camera::main();
  // A circle that follows nothing keeps the position it was laid out with.
  if (!followedTransform || !rectTransform || !canvasRectTransform || !camera) return;
  rectTransform->setAnchoredPosition(
      UIUtils::WorldToCanvasPosition(*canvasRectTransform, *camera, followedTransform->position()));
}

namespace {

const engine::TypeRegistration<LoadingProgressCircle, engine::Behaviour> registration(
    "LoadingProgressCircle", [](auto& t) {
      t.field("image", &LoadingProgressCircle::image)
          .field("bgImage", &LoadingProgressCircle::bgImage)
          .field("duration", &LoadingProgressCircle::duration)
          .field("completionListeners", &LoadingProgressCircle::completionListeners)
          .field("gainFocusListeners", &LoadingProgressCircle::gainFocusListeners)
          .field("loseFocusListeners", &LoadingProgressCircle::loseFocusListeners)
          .field("followedTransform", &LoadingProgressCircle::followedTransform)
          .field("destroyOnCompletion", &LoadingProgressCircle::destroyOnCompletion)
          .operation("handleLoadingComplete", &LoadingProgressCircle::handleLoadingComplete);
    });

}  // namespace
}  // namespace vandoly
