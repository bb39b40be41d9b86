/*
 * Keeps a canvas element over a world object. Creation looks up the element's own rect and that of
 * the canvas above it, both of which placement needs; start then begins the grow-in and the
 * routine that places the element each frame. A placement that lacks the followed object, a camera
 * or either rect is skipped, and the element stays where it was.
 */
#include "game/ui/OverheadSpeechSprite.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIUtils.h"

namespace vandoly {

void OverheadSpeechSprite::onCreate() {
  rectTransform = engine::RectTransform::find(object());
  if (auto* canvas = object().getComponentInParent<engine::Canvas>())
    canvasRectTransform = engine::RectTransform::find(canvas->object());
}

void OverheadSpeechSprite::onStart() {
  // The tween is given only its end value, so the zero it grows from has to be set first.
  transform().setLocalScale(engine::Vec3(0.0f));
  engine::TransformTweens::scale(transform(), 1.0f, kShowSeconds).setEase(engine::Ease::InSine);
  // Placed at once, because the routine's first placement comes only at the end of a frame.
  updatePosition();
  // One routine for the bubble's life rather than one per frame.
  startRoutine(doPlaceAtEndOfEachFrame());
}

engine::Routine OverheadSpeechSprite::doPlaceAtEndOfEachFrame() {
  // The loop has no exit of its own: losing the followed object only skips placements, and they
  // resume if another is assigned.
  for (;;) {
    co_await engine::endOfFrame();
    if (followedTransform) updatePosition();
  }
}

void OverheadSpeechSprite::updatePosition() {
  engine::Transform* followed = followedTransform.get();
  const engine::Camera* camera = optionalCamera ? optionalCamera.get() : engine::Camera::main();
  if (!followed || !camera || !canvasRectTransform || !rectTransform) return;
  lastPosition = followed->position();
  rectTransform->setAnchoredPosition(UIUtils::WorldToCanvasPosition(*canvasRectTransform, *camera, lastPosition));
}

namespace {

const engine::TypeRegistration<OverheadSpeechSprite, engine::Behaviour> registration(
    "OverheadSpeechSprite", [](auto& t) {
      t.field("followedTransform", &OverheadSpeechSprite::followedTransform)
          .field("uiOffset", &OverheadSpeechSprite::uiOffset)
          .field("optionalCamera", &OverheadSpeechSprite::optionalCamera);
    });

}  // namespace
}  // namespace vandoly
