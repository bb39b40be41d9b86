/*
 * Closes a hole onto one followed object, runs an action under cover and opens the hole again
 * around another. transition() builds the run as one tween sequence: cover in, a callback that
 * pauses the sequence and starts doAction(), cover out, then destruction of the object. Meanwhile
 * onUpdate() keeps the hole on followedTransform, which transition() sets from the in-provider and
 * doAction() replaces from the out-provider once the base routine has ended.
 */
#include "game/ui/UICircleTransition.h"

#include <algorithm>

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "game/common/TransformUtils.h"
#include "game/ui/UIUtils.h"

namespace vandoly {

namespace {

engine::Transform* providedTransform(const engine::Ref<TransformProvider>& provider) {
  return provider ? provider->getTransform() : nullptr;
}

}  // namespace

void UICircleTransition::transition(Action action) {
  if (!maskBg || !sight) {
    engine::Log::error("UICircleTransition " + object().name() + " lacks its cover or hole image; fading its colour");
    UITransition::transition(std::move(action));
    return;
  }
  camera = TransformUtils::find<engine::Camera>(&transform(), 5);
  auto* canvas = TransformUtils::find<engine::Canvas>(&transform(), 5);
  canvasRectTransform = canvas ? &engine::RectTransform::of(*canvas) : nullptr;
  canvasSize = canvasRectTransform ? engine::Vec2(canvasRectTransform->rect().width, canvasRectTransform->rect().height)
                                   : engine::Vec2(0.0f);
  rectTransform = &engine::RectTransform::of(*sight);
  bgRectTransform = &engine::RectTransform::of(*maskBg);

  // A square 1.2 times the canvas's longer side: a 1080 by 1920 canvas gives about 2304. Without a
  // canvas it is 0, so the hole stays shut.
  const float open = std::max(canvasSize.x, canvasSize.y) * 1.2f;
  const engine::Vec2 openSize(open, open);
  maskBg->color = engine::Color(color.r, color.g, color.b, 0.0f);
  followedTransform = providedTransform(transitionInFollowedTransformProvider);

  engine::Sequence& sequence = engine::Tweens::sequence();
  sequence.setTarget(this);
  sequence.append(engine::UiTweens::fade(*maskBg, color.a, transitionInDuration).setEase(engine::Ease::OutSine));
  if (transitionInFollowedTransformProvider) {
    rectTransform->setSizeDelta(openSize);
    sequence.join(engine::UiTweens::sizeDelta(*rectTransform, engine::Vec2(0.0f), transitionInDuration)
                      .setEase(engine::Ease::OutSine));
  } else {
    rectTransform->setSizeDelta(engine::Vec2(0.0f));
  }
  // Pausing here keeps the uncovering steps below from running while the action is under way. The
  // zero size is the starting point from which the hole reopens.
  sequence.appendCallback([this, action] {
    tween.pause();
    startRoutine(doAction(action));
    rectTransform->setSizeDelta(engine::Vec2(0.0f));
  });
  sequence.append(engine::UiTweens::fade(*maskBg, 0.0f, transitionOutDuration));
  if (transitionOutFollowedTransformProvider)
    sequence.join(engine::UiTweens::sizeDelta(*rectTransform, openSize, transitionOutDuration));
  sequence.appendCallback([this] { engine::destroy(&object()); });
  tween = sequence;
}

engine::Routine UICircleTransition::doAction(Action action) {
  co_await UITransition::doAction(std::move(action));
  // Asked only after the base routine ends, so the out-provider sees the scene as the action left
  // it. Until then the hole keeps following the first object.
  followedTransform = providedTransform(transitionOutFollowedTransformProvider);
}

void UICircleTransition::onUpdate() {
  engine::Camera* main = engine::Camera::main();
  if (!followedTransform || !main || !canvasRectTransform || !rectTransform || !bgRectTransform) return;
  lastPosition = followedTransform->position();
  const engine::Vec2 hole = UIUtils::WorldToCanvasPosition(*canvasRectTransform, *main, lastPosition);
  rectTransform->setAnchoredPosition(hole);
  // The cover is a child of the hole, so the opposite offset cancels the parent's move: hole at
  // (120, -40), cover at (-120, 40), net zero.
  bgRectTransform->setAnchoredPosition(-hole);
}

namespace {

const engine::TypeRegistration<UICircleTransition, UITransition> registration("UICircleTransition", [](auto& t) {
  t.field("maskBg", &UICircleTransition::maskBg)
      .field("sight", &UICircleTransition::sight)
      .field("transitionInFollowedTransformProvider", &UICircleTransition::transitionInFollowedTransformProvider)
      .field("transitionOutFollowedTransformProvider", &UICircleTransition::transitionOutFollowedTransformProvider);
});

}  // namespace
}  // namespace vandoly
