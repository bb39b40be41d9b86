/*
 * Applies the stored picture, size and colour to the bubble's images once, in onStart; fields
 * changed after that are not applied again here.
 */
#include "game/ui/SpriteSpeechBubbleSprite.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {

void SpriteSpeechBubbleSprite::onStart() {
  OverheadSpeechSprite::onStart();
  if (bg) bg->color = color;
  if (tail) tail->color = color;
  // Only the background and the tail take the bubble's colour; the picture keeps its own. Each
  // image may be missing and is then skipped.
  if (fg) {
    fg->setSprite(sprite);
    engine::RectTransform::of(fg->object()).setSizeDelta({width, height});
  }
  // The default picture of 100 by 100 gets a background of 150 by 150. This does not depend on fg,
  // so the background is sized even without a picture image.
  if (bg) engine::RectTransform::of(bg->object()).setSizeDelta({width + kBackgroundMargin, height + kBackgroundMargin});
}

namespace {

const engine::TypeRegistration<SpriteSpeechBubbleSprite, OverheadSpeechSprite> registration(
    "SpriteSpeechBubbleSprite", [](auto& t) {
      t.field("bg", &SpriteSpeechBubbleSprite::bg)
          .field("fg", &SpriteSpeechBubbleSprite::fg)
          .field("tail", &SpriteSpeechBubbleSprite::tail)
          .field("sprite", &SpriteSpeechBubbleSprite::sprite)
          .field("width", &SpriteSpeechBubbleSprite::width)
          .field("height", &SpriteSpeechBubbleSprite::height)
          .field("color", &SpriteSpeechBubbleSprite::color);
    });

}  // namespace
}  // namespace vandoly
