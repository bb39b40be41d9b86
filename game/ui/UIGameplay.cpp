/*
 * Fades the gameplay screen in, writes the level number and pops short messages through a tween
 * sequence.
 */
#include "game/ui/UIGameplay.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/StringUtils.h"
#include "game/flow/GameManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<UIGameplay, UIManager> registration("UIGameplay", [](auto& t) {
  t.field("textMessage", &UIGameplay::textMessage)
      .field("levelIndexText", &UIGameplay::levelIndexText)
      .field("buttons", &UIGameplay::buttons)
      .operation("showTextMessage", &UIGameplay::showTextMessage);
});

}  // namespace

void UIGameplay::onStart() {
  // The base start is not run, so enabledTimestamp is left at its initial 0 and the delays
  // UIManager measures from it count from time zero.
  fadeInAllImages(kFadeInDuration);
  engine::Text* index = levelIndexText.get();
  if (GameManager* game = GameManager::Instance.get(); index && game) index->setText(std::to_string(game->levelIndex));
}

void UIGameplay::showTextMessage(std::string text) {
  engine::Text* message = textMessage.get();
  if (!message) return;
  // `text` is a by-value copy, so upper-casing it leaves the caller's string alone.
  StringUtils::toUpperCase(text);
  message->setText(std::move(text));
  // An earlier message ends at alpha 0, so opacity is restored before the new one grows from scale
  // 0. The sequence lasts 0.75 + 1 + 0.25 = 2 s.
  message->color.a = 1.0f;
  message->transform().setLocalScale(engine::Vec3(0.0f));
  engine::Sequence& pop = engine::Tweens::sequence();
  pop.append(engine::TransformTweens::scale(message->transform(), 1.0f, kMessagePopSeconds).setEase(engine::Ease::OutElastic))
      .appendInterval(kMessageHoldSeconds)
      .append(engine::UiTweens::fade(*message, 0.0f, kMessageFadeSeconds));
  pop.setTarget(message);
}

}  // namespace vandoly
