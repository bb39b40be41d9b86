#pragma once
// The host of the world-anchored speech bubbles (the in-level HUD derives
// from it). Each "add" makes a bubble from its template at the reference
// transform, beside it; bubbles are matched to their speaker only by the
// transform they follow.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace vandoly {

class OverheadSpeechSprite;
class ProgressBarSpeechBubbleSprite;
class ProgressProvider;
class SpriteSpeechBubbleSprite;
class TextSpeechBubbleSprite;

class SpeechBubbleUI : public engine::Behaviour {
 public:
  static constexpr int kBubbleSearchDepth = 5;
  static constexpr float kFastHideSeconds = 0.25f;
  static constexpr float kSlowHideSeconds = 1.0f;
  static constexpr int kHostSearchDepth = 3;

  // The live host of the scene, or null (no gameplay screen: speakers stay silent).
  static SpeechBubbleUI* findHost();

  engine::Ref<EmojiSpeechBubbleSprite> emojiSpeechBubbleSpriteTemplate;
  engine::Ref<TextSpeechBubbleSprite> textSpeechBubbleSpriteTemplate;
  engine::Ref<SpriteSpeechBubbleSprite> spriteSpeechBubbleSpriteTemplate;
  engine::Ref<ProgressBarSpeechBubbleSprite> progressBarSpeechBubbleSprite;
  engine::Ref<engine::Transform> speechBubbleReferenceTransform;

  TextSpeechBubbleSprite* addTextSpeechBubble(engine::Transform& followedTransform, std::int64_t keyId,
                                              const std::string& fallback, engine::Camera* optionalCamera,
                                              bool allowAutomaticLineBreak);
  SpriteSpeechBubbleSprite* addSpriteSpeechBubble(engine::Transform& followedTransform, const std::string& sprite,
                                                  float width, float height, engine::Color color,
                                                  engine::Camera* optionalCamera);
  EmojiSpeechBubbleSprite* addEmojiSpeechBubble(engine::Transform& followedTransform,
                                                EmojiSpeechBubbleSprite::EmojiType emojiType,
                                                engine::Camera* optionalCamera);
  ProgressBarSpeechBubbleSprite* addProgressBarSpeechBubble(ProgressProvider* progressProvider,
                                                            engine::Transform& followedTransform, std::int64_t keyId,
                                                            const std::string& fallback, engine::Color color);
  void removeSpeechBubble(const engine::Transform& followedTransform, bool fastHidingAnimation);
  // Shrinks the bubble away (0.25 s out-sine when fast, else 1 s in-back)
  // and destroys it.
  void hideSpeechBubble(OverheadSpeechSprite& bubble, bool fastHidingAnimation);
  void refreshTextSpeechBubble(const engine::Transform& followedTransform, std::int64_t keyId,
                               const std::string& fallback);

 private:
  // A live copy of `bubbleTemplate` at the reference transform, or null
  // without a template or reference.
  template <typename T>
  T* createBubble(const engine::Ref<T>& bubbleTemplate);
};

}  // namespace vandoly
