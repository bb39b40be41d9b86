/*
 * Chooses once, on start, between hiding and showing the gameplay screen through the game manager,
 * and does nothing without one. With hide off, a HUD already in the scene is left alone.
 */
#include "game/ui/ShowOrHideGameplayUI.h"

#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ShowOrHideGameplayUI, engine::Behaviour> registration(
    "ShowOrHideGameplayUI", [](auto& t) { t.field("hide", &ShowOrHideGameplayUI::hide); });

}  // namespace

void ShowOrHideGameplayUI::onStart() {
  GameManager* game = GameManager::Instance.get();
  if (!game) return;
  if (hide)
    game->hideGameplayUi();
  else if (!BlendShapeGameplayUI::findInScene())
    game->showGameplayUi();
}

}  // namespace vandoly
