// The HUD's per-level content: guide-point circles, message texts, the
// title's reset and the level thumbnail.
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/TransformUtils.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/Level.h"
#include "game/flow/LevelThumbnail.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/GuidePointSprite.h"
#include "game/timeline/StepSlider.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/MessageFeedback.h"
#include "game/ui/MessageFeedbackText.h"
#include "game/ui/StepSliderSprite.h"

namespace vandoly {
namespace {

// Guide points are searched for 15 levels deep and the level's messages and thumbnail 10, so a
// guide point may sit deeper in the level than those.
constexpr int kGuidePointSearchDepth = 15;
constexpr int kLevelContentSearchDepth = 10;

// A copy of an inactive template, placed like it, set up by `prepare` before
// it goes live.
template <typename T, typename Prepare>
T* liveCopy(const T& original, Prepare prepare) {
  // The copy of an inactive template starts out inactive as well, so `prepare` can bind it before
  // setActive(true) lets it run. An active template would break that order.
  const engine::Transform& at = original.transform();
  engine::SceneObject* copy =
      engine::instantiate(original.object(), at.position(), engine::identityRotation(), at.parent());
  T* component = copy ? copy->getComponent<T>() : nullptr;
  if (!component) return nullptr;
  prepare(*component);
  copy->setActive(true);
  return component;
}

// Live objects only; a completed circle has switched its component off but
// still counts, while the inactive templates never do.
template <typename T>
std::vector<T*> liveBelow(const engine::Transform& root, int depth) {
  // The inactive ones are gathered too and then sorted out by activeInHierarchy, which also
  // depends on the parents: below a deactivated parent nothing counts as live. Callers walk a
  // finished list, so they can destroy objects while going through it.
  std::vector<T*> found;
  TransformUtils::findAll<T>(root, found, depth, true);
  std::erase_if(found, [](const T* c) { return !c->object().activeInHierarchy(); });
  return found;
}

}  // namespace

// The flag is read on each call, so a change applies to the next circle made. Without a
// FeatureFlags instance the thin template is used; the result is null when the chosen template is
// not set.
GuidePointSprite* BlendShapeGameplayUI::getGuidePointSprite() const {
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return (flags && flags->useThickerCircleHints ? thickGuidePointImage : thinGuidePointImage).get();
}

// Does not look for a circle already bound to the point: a second call for the same point adds a
// second circle.
GuidePointSprite* BlendShapeGameplayUI::createGuidePointSprite(GuidePoint& guidePoint) {
  const GuidePointSprite* original = getGuidePointSprite();
  if (!original) return nullptr;
  return liveCopy(*original, [&](GuidePointSprite& circle) {
    circle.followedTransform = guidePoint.controlPoint;
    circle.guidePoint = &guidePoint;
  });
}

// Matches by the point's identity and removes each live circle bound to it, duplicates included.
void BlendShapeGameplayUI::destroyGuidePointSprite(const GuidePoint& guidePoint) {
  for (GuidePointSprite* circle : liveBelow<GuidePointSprite>(transform(), kOwnSearchDepth))
    if (circle->guidePoint.get() == &guidePoint) engine::destroy(&circle->object());
}

void BlendShapeGameplayUI::hideAllGuidePointSprites() {
  for (GuidePointSprite* circle : liveBelow<GuidePointSprite>(transform(), kOwnSearchDepth))
    engine::destroy(&circle->object());
}

StepSliderSprite* BlendShapeGameplayUI::createStepSliderSprite(StepSlider& slider) {
  const StepSliderSprite* original = stepSliderSpriteTemplate.get();
  if (!original) return nullptr;
  // Only the parent can differ from the template's; the position is still the template's own, even
  // under stepSliderParent.
  engine::Transform* parent = stepSliderParent ? stepSliderParent.get() : original->transform().parent();
  engine::SceneObject* copy =
      engine::instantiate(original->object(), original->transform().position(), engine::identityRotation(), parent);
  auto* sprite = copy ? copy->getComponent<StepSliderSprite>() : nullptr;
  if (!sprite) return nullptr;
  // Bound before activation, for the same reason as in liveCopy.
  sprite->slider = &slider;
  copy->setActive(true);
  return sprite;
}

void BlendShapeGameplayUI::destroyStepSliderSprite(const StepSlider& slider) {
  for (StepSliderSprite* sprite : liveBelow<StepSliderSprite>(transform(), kOwnSearchDepth))
    if (sprite->slider.get() == &slider) engine::destroy(&sprite->object());
}

// The old circles and texts have to go before new ones are made: the sweep takes whatever is live
// below the HUD and would remove the fresh copies too.
void BlendShapeGameplayUI::updateGuidePoints(Level& level) {
  hideAllGuidePointSprites();
  for (MessageFeedbackText* text : liveBelow<MessageFeedbackText>(transform(), kOwnSearchDepth))
    engine::destroy(&text->object());

  std::vector<GuidePoint*> points;
  TransformUtils::findAll<GuidePoint>(level.transform(), points, kGuidePointSearchDepth);
  for (GuidePoint* point : points)
    if (!point->hideGuidePointSprite) createGuidePointSprite(*point);
  createMessageTexts(level);

  // Hidden first, because showThumbnail returns without touching the images when the level has no
  // thumbnail.
  hideThumbnail();
  // White also restores full alpha, which an earlier reveal may have faded to 0.
  if (engine::Text* title = titleText.get()) title->color = engine::Color::white;
  showThumbnail(level);
}

void BlendShapeGameplayUI::createMessageTexts(Level& level) {
  const MessageFeedbackText* original = messageFeedbackText.get();
  if (!original) return;
  std::vector<MessageFeedback*> messages;
  TransformUtils::findAll<MessageFeedback>(level.transform(), messages, kLevelContentSearchDepth);
  for (MessageFeedback* message : messages)
    liveCopy(*original, [&](MessageFeedbackText& text) { text.messageFeedback = message; });
}

// The title shows first and, after the thumbnail's delay, gives way to it.
void BlendShapeGameplayUI::showThumbnail(Level& level) {
  const auto* thumbnail = TransformUtils::find<LevelThumbnail>(&level.transform(), kLevelContentSearchDepth);
  engine::Image* container = levelThumbnailContainer.get();
  engine::Image* image = levelThumbnailImage.get();
  if (!thumbnail || !container || !image) return;
  // A reveal still running would go on writing the alphas set below.
  thumbnailTween.kill();
  image->sprite = thumbnail->sprite;
  image->color = thumbnail->color;
  container->object().setActive(true);
  // White means that the thumbnail brings no background of its own; the container then keeps the
  // colour it has.
  if (thumbnail->bgColor != engine::Color::white) container->color = thumbnail->bgColor;
  // Without a delay the thumbnail is visible at once, and the title is left as it is.
  if (thumbnail->delayBeforeShowing <= 0.0f) return;

  // Read before both are set to 0, as these are the values the fades return to: a background with
  // alpha 0.5 ends at 0.5, not at 1.
  const float containerAlpha = container->color.a, imageAlpha = image->color.a;
  container->setAlpha(0.0f);
  image->setAlpha(0.0f);
  // Appended steps run one after another, and join runs the image's fade beside the container's.
  // With a delay of 2 s the title fades in until 0.25 s, stays until 2.25 s and is gone at 2.75 s;
  // the thumbnail is fully shown at 3 s. Without a title text it is shown at 2.25 s.
  engine::Sequence& reveal = engine::Tweens::sequence();
  if (engine::Text* title = titleText.get()) reveal.append(engine::UiTweens::fade(*title, 1.0f, kTitleFadeInSeconds));
  reveal.appendInterval(thumbnail->delayBeforeShowing);
  if (engine::Text* title = titleText.get()) reveal.append(engine::UiTweens::fade(*title, 0.0f, kTitleFadeOutSeconds));
  reveal.append(engine::UiTweens::fade(*container, containerAlpha, kThumbnailFadeInSeconds))
      .join(engine::UiTweens::fade(*image, imageAlpha, kThumbnailFadeInSeconds));
  reveal.setTarget(this);
  thumbnailTween = reveal;
}

}  // namespace vandoly
