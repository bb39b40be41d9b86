/*
 * Makes, refreshes and removes speech bubbles that follow scene transforms. Each add method clones
 * a template through createBubble, fills in the clone's fields and returns it, or returns null
 * when there is nothing to clone. No list of live bubbles is kept: removal and refresh search
 * below this host and compare followedTransform, so the reference transform's parent has to lie
 * within kBubbleSearchDepth of the host. Hiding clears that link first, which takes a shrinking
 * bubble out of both searches.
 */
#include "game/ui/SpeechBubbleUI.h"

#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/ProgressProvider.h"
#include "game/ui/ProgressBarSpeechBubbleSprite.h"
#include "game/ui/SpriteSpeechBubbleSprite.h"
#include "game/ui/TextSpeechBubbleSprite.h"

namespace vandoly {

// Searches the scene on every call and keeps no result, so callers that ask often may want to hold
// on to the host, as TextSpeechBubble does.
SpeechBubbleUI* SpeechBubbleUI::findHost() { return TransformUtils::findInScene<SpeechBubbleUI>(kHostSearchDepth); }

// Finds the wanted component on the copy by its place in the component list, which relies on a
// copy keeping its template's component order. If the template is the third component of its
// object, index ends at 2 and the copy's third component is returned.
template <typename T>
T* SpeechBubbleUI::createBubble(const engine::Ref<T>& bubbleTemplate) {
  const T* original = bubbleTemplate.get();
  engine::Transform* at = speechBubbleReferenceTransform.get();
  if (!original || !at) return nullptr;
  const engine::SceneObject& source = original->object();
  // The loop needs no end check because a component is in the list of its own object.
  size_t index = 0;
  while (source.components()[index].get() != original) ++index;
  engine::SceneObject* copy = engine::instantiate(source, at->position(), engine::identityRotation(), at->parent());
  if (!copy) return nullptr;
  // A template can stay inactive so that it is not seen itself; the copy is switched on whatever
  // state it was cloned in. This happens before the add method fills in the fields, so a bubble
  // must not count on them while it is being activated.
  copy->setActive(true);
  // A component of another type at that index gives null, which the add methods pass on as "no
  // bubble".
  return dynamic_cast<T*>(copy->components()[index].get());
}

TextSpeechBubbleSprite* SpeechBubbleUI::addTextSpeechBubble(engine::Transform& followedTransform, std::int64_t keyId,
                                                            const std::string& fallback,
                                                            engine::Camera* optionalCamera,
                                                            bool allowAutomaticLineBreak) {
  TextSpeechBubbleSprite* bubble = createBubble(textSpeechBubbleSpriteTemplate);
  if (!bubble) return nullptr;
  // Has to be set before setMessage, which lays the text out at once and reads this flag to decide
  // on a line break.
  bubble->allowAutomaticLineBreak = allowAutomaticLineBreak;
  bubble->optionalCamera = optionalCamera;
  bubble->setMessage(keyId, fallback);
  bubble->followedTransform = &followedTransform;
  return bubble;
}

SpriteSpeechBubbleSprite* SpeechBubbleUI::addSpriteSpeechBubble(engine::Transform& followedTransform,
                                                                const std::string& sprite, float width, float height,
                                                                engine::Color color,
                                                                engine::Camera* optionalCamera) {
  SpriteSpeechBubbleSprite* bubble = createBubble(spriteSpeechBubbleSpriteTemplate);
  if (!bubble) return nullptr;
  // These values are only stored here. The bubble applies them to its images in its onStart, so
  // they must be in place before that runs.
  bubble->sprite = sprite;
  bubble->width = width;
  bubble->height = height;
  bubble->color = color;
  bubble->optionalCamera = optionalCamera;
  bubble->followedTransform = &followedTransform;
  return bubble;
}

EmojiSpeechBubbleSprite* SpeechBubbleUI::addEmojiSpeechBubble(engine::Transform& followedTransform,
                                                              EmojiSpeechBubbleSprite::EmojiType emojiType,
                                                              engine::Camera* optionalCamera) {
  EmojiSpeechBubbleSprite* bubble = createBubble(emojiSpeechBubbleSpriteTemplate);
  if (!bubble) return nullptr;
  bubble->emojiType = emojiType;
  bubble->optionalCamera = optionalCamera;
  bubble->followedTransform = &followedTransform;
  return bubble;
}

ProgressBarSpeechBubbleSprite* SpeechBubbleUI::addProgressBarSpeechBubble(ProgressProvider* progressProvider,
                                                                          engine::Transform& followedTransform,
                                                                          std::int64_t keyId,
                                                                          const std::string& fallback,
                                                                          engine::Color color) {
  // This member is a template like the other three, although its name does not say so; the bubble
  // on screen is the copy.
  ProgressBarSpeechBubbleSprite* bubble = createBubble(progressBarSpeechBubbleSprite);
  if (!bubble) return nullptr;
  bubble->progressProvider = progressProvider;
  bubble->followedTransform = &followedTransform;
  bubble->color = color;
  bubble->setMessage(keyId, fallback);
  return bubble;
}

// Collects by the common base class, so text and picture bubbles of the same speaker go together,
// however many there are. A speaker without a bubble is no error: nothing matches and nothing
// happens.
void SpeechBubbleUI::removeSpeechBubble(const engine::Transform& followedTransform, bool fastHidingAnimation) {
  std::vector<OverheadSpeechSprite*> bubbles;
  TransformUtils::findAll<OverheadSpeechSprite>(transform(), bubbles, kBubbleSearchDepth);
  for (OverheadSpeechSprite* bubble : bubbles)
    if (bubble->followedTransform.get() == &followedTransform) hideSpeechBubble(*bubble, fastHidingAnimation);
}

void SpeechBubbleUI::hideSpeechBubble(OverheadSpeechSprite& bubble, bool fastHidingAnimation) {
  // A bubble on its way out follows no one, so a second removal leaves it be.
  bubble.followedTransform = nullptr;
  const float seconds = fastHidingAnimation ? kFastHideSeconds : kSlowHideSeconds;
  // In-back first moves a little the wrong way, so a slowly hidden bubble swells briefly before it
  // shrinks; the fast one just shrinks.
  engine::TransformTweens::scale(bubble.transform(), 0.0f, seconds)
      .setEase(fastHidingAnimation ? engine::Ease::OutSine : engine::Ease::InBack);
  // Uses the same time as the tween, so the object lives until the shrinking is over. A shorter
  // delay would cut the animation off. The delay also keeps the pointers collected by
  // removeSpeechBubble valid during its loop.
  engine::destroy(&bubble.object(), seconds);
}

// Changes text bubbles that are already there and adds none. One that is being hidden is passed
// over, since its followedTransform is null by then.
void SpeechBubbleUI::refreshTextSpeechBubble(const engine::Transform& followedTransform, std::int64_t keyId,
                                             const std::string& fallback) {
  std::vector<TextSpeechBubbleSprite*> bubbles;
  TransformUtils::findAll<TextSpeechBubbleSprite>(transform(), bubbles, kBubbleSearchDepth);
  for (TextSpeechBubbleSprite* bubble : bubbles)
    if (bubble->followedTransform.get() == &followedTransform) bubble->setMessage(keyId, fallback);
}

namespace {

const engine::TypeRegistration<SpeechBubbleUI, engine::Behaviour> registration("SpeechBubbleUI", [](auto& t) {
  t.field("emojiSpeechBubbleSpriteTemplate", &SpeechBubbleUI::emojiSpeechBubbleSpriteTemplate)
      .field("textSpeechBubbleSpriteTemplate", &SpeechBubbleUI::textSpeechBubbleSpriteTemplate)
      .field("spriteSpeechBubbleSpriteTemplate", &SpeechBubbleUI::spriteSpeechBubbleSpriteTemplate)
      .field("progressBarSpeechBubbleSprite", &SpeechBubbleUI::progressBarSpeechBubbleSprite)
      .field("speechBubbleReferenceTransform", &SpeechBubbleUI::speechBubbleReferenceTransform);
});

}  // namespace
}  // namespace vandoly
