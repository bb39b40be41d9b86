/*
 * Each frame this reads the canvas handle, turns the pin by its offset, then uses the resulting
 * progress to tint and scale the handle. Below the threshold it asks for autocompletion, and once
 * the point is marked autocompleted it starts the fade and disables itself. The turn starts from
 * the rotation stored in onStart each time, so offsets never add up from frame to frame.
 */
#include "game/posing/AnimatorBonePinRotationGuidePoint.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/tween/Easing.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/posing/PinAnimatorBone.h"
#include "game/ui/DraggableImage.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AnimatorBonePinRotationGuidePoint, GuidePoint> registration(
    "AnimatorBonePinRotationGuidePoint", [](auto& t) {
      using A = AnimatorBonePinRotationGuidePoint;
      t.field("pin", &A::pin)
          .field("yRotationRange", &A::yRotationRange)
          .field("xRotationRange", &A::xRotationRange)
          .field("progressGradient", &A::progressGradient);
    });

}  // namespace

void AnimatorBonePinRotationGuidePoint::onStart() {
  GuidePoint::onStart();
  if (const PinAnimatorBone* p = pin.get()) originalRotation = engine::math::toEuler(p->transform().localRotation());
  if (controlPoint) {
    draggableImage = controlPoint->object().getComponent<DraggableImage>();
    controlPointRt = engine::RectTransform::find(controlPoint->object());
  }
}

// With a radius of 100, a handle at (-100, 50) passes 0.5 to yRotationRange and -1 to
// xRotationRange; both results are added to the starting Euler angles.
void AnimatorBonePinRotationGuidePoint::rotatePin() {
  PinAnimatorBone* p = pin.get();
  if (!p) return;
  const float r = draggableImage->limitToRadius;
  if (r <= 0.0f) {
    // Without a drag radius there is no share of it to turn by.
    if (!reportedNoRadius_) {
      // onUpdate gets here every frame, so the flag limits the error to one per component.
      reportedNoRadius_ = true;
      engine::Log::error("AnimatorBonePinRotationGuidePoint on \"" + object().name() +
                         "\": the handle's limitToRadius must be above 0; the pin keeps its rotation");
    }
    p->transform().setLocalRotation(engine::math::fromEuler(originalRotation));
    return;
  }
  const engine::Vec3 euler = originalRotation + yRotationRange.getCenteredValue(lastAnchoredPosition.y / r) +
                             xRotationRange.getCenteredValue(lastAnchoredPosition.x / r);
  p->transform().setLocalRotation(engine::math::fromEuler(euler));
}

void AnimatorBonePinRotationGuidePoint::onUpdate() {
  // rotatePin uses draggableImage without a test of its own, so this return has to stay ahead of
  // it.
  if (!draggableImage || !controlPointRt || !controlPoint) return;
  isTouchDown = draggableImage->touchDown;
  lastAnchoredPosition = controlPointRt->anchoredPosition();
  rotatePin();

  const float p = getProgress();
  const bool within = p < autocompletionThreshold;
  // Only the step from outside to inside vibrates. Staying inside is silent, and leaving and
  // coming back vibrates again.
  if (within && !wasWithinAutocompletionArea && FeatureFlags::Instance && FeatureFlags::Instance->guidePointBrushing)
    VibrationManager::vibrateGuidePointBrushedImpact();
  wasWithinAutocompletionArea = within;

  engine::Image* image = draggableImage->image.get();
  if (image) {
    engine::Color tint = progressGradient.evaluate(engine::Easing::easedValue(0.0f, 1.0f, p, engine::Ease::OutSine));
    // The gradient sets the colour only; the image keeps its own alpha.
    tint.a = image->color.a;
    image->color = tint;
  }
  const float s = getGuidePointSpriteScaleForProgress(p);
  if (within) {
    if (canAutocomplete()) autocomplete(kAutocompleteSeconds);
    if (autocompleted && enabled()) {
      if (image) engine::UiTweens::fade(*image, 0.0f, kFadeOutSeconds);
      // The enabled() test above fails from here on, so the fade is started once.
      setEnabled(false);
    }
  }
  controlPoint->setLocalScale(engine::Vec3(s));
}

}  // namespace vandoly
