/*
 * Draws the circle over a guide point and turns the point's progress into colour, size and
 * completion. updatePosition shows or hides the image, places it on the canvas and decides whether
 * an evaluation is due; the evaluation runs at the end of the frame, recolours and rescales the
 * circle, and may complete the point, after which the circle fades out and disables itself. Button
 * points also get a pulse and click handlers at start. The last position and touch state are kept
 * between updates to detect changes.
 */
#include "game/posing/GuidePointSprite.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/Level.h"
#include "game/posing/ButtonGuidePoint.h"
#include "game/posing/ButtonGuidePointClickHandler.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointGradientCustomizer.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/RagdollGuidePoint.h"
#include "game/posing/TouchPlane.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<GuidePointSprite, engine::Behaviour> registration("GuidePointSprite", [](auto& t) {
  t.field("image", &GuidePointSprite::image)
      .field("followedTransform", &GuidePointSprite::followedTransform)
      .field("guidePoint", &GuidePointSprite::guidePoint)
      .field("progressGradient", &GuidePointSprite::progressGradient)
      .field("flatColorProgressGradient", &GuidePointSprite::flatColorProgressGradient)
      .field("alwaysUpdate", &GuidePointSprite::alwaysUpdate);
});

constexpr int kLevelSearchDepth = 2;
constexpr float kButtonPulseScale = 0.65f;
constexpr float kButtonPulseHalfPeriod = 0.5f;

// Absent settings read as their defaults: circles on, flat colours and
// brushing off.
bool useGreenCircleHints() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return !flags || flags->useGreenCircleHints;
}
bool useFlatColorGreenCircleHints() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return flags && flags->useFlatColorGreenCircleHints;
}
bool guidePointBrushing() {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return flags && flags->guidePointBrushing;
}

}  // namespace

void GuidePointSprite::onCreate() {
  level = TransformUtils::findInScene<Level>(kLevelSearchDepth);
  if (!image) image = object().getComponent<engine::Image>();
  rectTransform = &engine::RectTransform::of(object());
  if (auto* canvas = TransformUtils::findParent<engine::Canvas>(&transform(), true))
    canvasRectTransform = &engine::RectTransform::of(canvas->object());
  // The image stays hidden until updatePosition finds the point usable, which includes the point's
  // own initialisation delay.
  if (image) image->setEnabled(false);
}

void GuidePointSprite::onStart() {
  const GuidePoint* point = guidePoint.get();
  if (auto* outline = getComponent<engine::Outline>(); outline && point && point->showOutline) outline->setEnabled(true);
  // A ragdoll limb moves by physics, not only by the finger.
  if (dynamic_cast<const RagdollGuidePoint*>(point)) alwaysUpdate = true;
  const auto* customizer = point ? point->object().getComponent<GuidePointGradientCustomizer>() : nullptr;
  // A gradient placed on the point wins over the feature flag's choice between the two built-in
  // ones.
  if (customizer) gradient = customizer->gradient;
  else gradient = useFlatColorGreenCircleHints() ? flatColorProgressGradient : progressGradient;
  if (auto* button = dynamic_cast<ButtonGuidePoint*>(guidePoint.get())) makeButton(*button);
}

void GuidePointSprite::makeButton(ButtonGuidePoint& point) {
  if (rectTransform) {
    // Shrinking to 0.65 and growing back take half a second each, so one pulse lasts a second; -1
    // repeats it without end.
    engine::Tweens::sequence()
        .append(engine::TransformTweens::scale(rectTransform->object().transform(), kButtonPulseScale, kButtonPulseHalfPeriod))
        .append(engine::TransformTweens::scale(rectTransform->object().transform(), 1.0f, kButtonPulseHalfPeriod))
        .setLoops(-1)
        .setTarget(this);
  }
  engine::SceneObject& target = image ? image->object() : object();
  if (image) image->raycastPadding = engine::Vec4(point.raycastPadding);
  // The click handlers can outlive the point, so they hold a reference and check it before each
  // call.
  engine::Ref<ButtonGuidePoint> ref(&point);
  const auto click = [ref] {
    if (ButtonGuidePoint* p = ref.get()) p->handleClick();
  };
  auto* button = target.getComponent<engine::Button>();
  if (!button) button = target.addComponent<engine::Button>();
  button->onClick.add(this, click);
  auto* handler = target.getComponent<ButtonGuidePointClickHandler>();
  if (!handler) handler = target.addComponent<ButtonGuidePointClickHandler>();
  // The same action is attached to the button's click and to the handler's press, so handleClick
  // can be reached from either event.
  handler->onClickDown.add(this, click);
}

bool GuidePointSprite::isGuidePointEnabled() const {
  const GuidePoint* point = guidePoint.get();
  // The initialised flag is part of the test, so a circle doesn't appear while its point is still
  // being set up. A point without a plane can still be usable.
  if (!point || !point->enabled() || !point->object().activeSelf() || !point->initialized) return false;
  const TouchPlane* plane = point->touchPlane.get();
  return !plane || plane->enabled();
}

void GuidePointSprite::updatePosition() {
  const bool usable = isGuidePointEnabled();
  // The image is switched just when usability changes, not on every update.
  if (usable != guidePointWasEnabledLastFrame) {
    guidePointWasEnabledLastFrame = usable;
    if (image) image->setEnabled(usable);
  }
  if (!fadedIn && usable) fadeInImage();
  GuidePoint* point = guidePoint.get();
  const bool touchDown = level && point && point->isTouchDown;
  engine::Transform* followed = followedTransform.get();
  if (!followed || !usable) return;

  const engine::Vec3 position = followed->position();
  // An idle circle merely follows its transform. Evaluation needs a held point that moved, a touch
  // change, or one of the standing reasons; a completed point keeps being evaluated so that the
  // circle can notice when its glide brings progress below the threshold.
  const bool evaluate = (touchDown && !engine::math::approximatelyEqual(position, lastPosition)) ||
                        touchDown != lastTouchDown || point->autocompleted || alwaysUpdate ||
                        point->shouldForceUpdateSprite();
  // Both values are stored after the comparison above; storing them earlier would hide every
  // change.
  lastPosition = position;
  lastTouchDown = touchDown;
  const engine::Camera* camera = engine::Camera::main();
  if (camera && canvasRectTransform && rectTransform)
    rectTransform->setAnchoredPosition(UIUtils::WorldToCanvasPosition(*canvasRectTransform, *camera, position));
  if (evaluate && useGreenCircleHints() && point->allowGreenCircleHints) startRoutine(doEvaluateMovementChange());
}

void GuidePointSprite::fadeInImage() {
  // The flag is set before the early return, so a circle that came in with its screen doesn't
  // start a second fade later.
  fadedIn = true;
  // A screen that fades in brings its circles along.
  const UIManager* screen = TransformUtils::findParent<UIManager>(&transform(), true);
  if (!image || (screen && screen->isFading)) return;
  // The image's own alpha is the goal of the fade, so a translucent circle returns to its set
  // opacity and not to 1.
  const float alpha = image->alpha();
  image->setAlpha(0.0f);
  engine::UiTweens::fade(*image, alpha, kFadeInSeconds);
}

engine::Routine GuidePointSprite::doEvaluateMovementChange() {
  co_await engine::endOfFrame();
  // The point is looked up after the wait because it may have been destroyed in the meantime.
  GuidePoint* point = guidePoint.get();
  if (!point) co_return;
  const float progress = point->getProgress();
  updateColorBasedOnProgress(progress);
  const float scale = point->getGuidePointSpriteScaleForProgress(progress);
  // The comparison is strict: with a threshold of 0.18, progress 0.17 qualifies and 0.18 does not.
  if (progress < point->autocompletionThreshold) {
    if (point->canAutocomplete()) point->autocompleteBasedOnProgress(kAutocompleteSeconds);
    // This is tested apart from the call above, so a point completed by another route fades as
    // well. Several evaluations can be waiting in one frame; the enabled check lets the first one
    // start the fade and stops the rest.
    if (point->autocompleted && enabled()) {
      if (image) engine::UiTweens::fade(*image, 0.0f, kFadeOutSeconds);
      setEnabled(false);
      autocompleted = true;
    }
  }
  transform().setLocalScale(engine::Vec3(scale));
}

void GuidePointSprite::updateColorBasedOnProgress(float progress) {
  // Brushing feedback comes before the colour checks, so a point that refuses colouring can still
  // vibrate.
  evaluateBrushedGuidePoint(progress);
  // The curve lifts the middle of the range: progress 0.5 samples the gradient at 0.75, while 0
  // and 1 stay put.
  const float t = progress * (2.0f - progress);  // out-quad
  GuidePoint* point = guidePoint.get();
  if (!image || !point || !point->allowColoringGreenBasedOnProgress()) return;
  engine::Color color = gradient.evaluate(t);
  // Keeping the current alpha stops the gradient from overwriting a running fade.
  color.a = image->color.a;
  image->color = color;
}

void GuidePointSprite::evaluateBrushedGuidePoint(float progress) {
  const GuidePoint* point = guidePoint.get();
  if (!guidePointBrushing() || !point) return;
  const bool inside = progress < point->autocompletionThreshold;
  // Feedback belongs to the crossing, not to the state: with a threshold of 0.18, going from 0.2
  // to 0.15 vibrates once, moving on to 0.1 does nothing, and leaving the area arms it again.
  if (inside == wasWithinAutocompletionArea) return;
  wasWithinAutocompletionArea = inside;
  if (inside) VibrationManager::vibrateGuidePointBrushedImpact();
}

engine::Vec3 GuidePointSprite::getHintFromPosition() const {
  // The hint starts at the circle's current place on the canvas, or at zero when there is no rect
  // transform.
  if (!rectTransform) return engine::Vec3(0.0f);
  const engine::Vec2 p = rectTransform->anchoredPosition();
  return {p.x, p.y, 0.0f};
}

engine::Vec3 GuidePointSprite::getHintToPosition() const {
  const auto* point = dynamic_cast<const IKGuidePoint*>(guidePoint.get());
  const engine::Camera* camera = engine::Camera::main();
  // Just IK guide points have a target to point at; other kinds, or a missing camera or canvas,
  // give the zero vector, which callers can't tell from a real target at the canvas origin.
  if (!point || !camera || !canvasRectTransform) return engine::Vec3(0.0f);
  const engine::Vec2 p = UIUtils::WorldToCanvasPosition(*canvasRectTransform, *camera, point->getTargetPosition());
  return {p.x, p.y, 0.0f};
}

}  // namespace vandoly
