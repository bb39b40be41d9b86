/*
 * Runs the base screen's start, then puts the game's name into the title if both the title and
 * GameManager exist.
 */
#include "game/ui/UIStart.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<UIStart, UIManager> registration("UIStart", [](auto& t) {
  t.field("titleText", &UIStart::titleText);
});

}  // namespace

engine::Routine UIStart::doStart() {
  UIManager::onStart();
  const GameManager* game = GameManager::Instance.get();
  if (engine::Text* title = titleText.get(); title && game) title->setText(game->gameName);
  // This co_await also makes the function a coroutine, as its Routine return type requires.
  co_await engine::nextFrame();
}

}  // namespace vandoly
