/*
 * At start, after the base class has started, the emoji type serves as an index into the
 * template's picture list and that picture goes on the image.
 */
#include "game/ui/EmojiSpeechBubbleSprite.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace vandoly {

void EmojiSpeechBubbleSprite::onStart() {
  OverheadSpeechSprite::onStart();
  if (!emojiImage) return;
  const auto index = static_cast<size_t>(emojiType);
  // A negative value cast to size_t becomes huge, so one comparison covers both ends: with 38
  // pictures index 37 passes and 38 is refused.
  if (index >= emojiSprites.size()) {
    engine::Log::error("EmojiSpeechBubbleSprite: no picture for emoji " + std::to_string(index) + " (the template has " +
                       std::to_string(emojiSprites.size()) + ")");
    emojiImage->setEnabled(false);
    return;
  }
  emojiImage->setSprite(emojiSprites[index]);
}

namespace {

const engine::TypeRegistration<EmojiSpeechBubbleSprite, OverheadSpeechSprite> registration(
    "EmojiSpeechBubbleSprite", [](auto& t) {
      t.field("emojiImage", &EmojiSpeechBubbleSprite::emojiImage)
          .field("emojiType", &EmojiSpeechBubbleSprite::emojiType)
          .field("emojiSprites", &EmojiSpeechBubbleSprite::emojiSprites);
    });

}  // namespace
}  // namespace vandoly
