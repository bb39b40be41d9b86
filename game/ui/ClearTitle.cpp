/*
 * Looks for the HUD once, on start, and sets its title through key 0, the plain-text case.
 */
#include "game/ui/ClearTitle.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ClearTitle, engine::Behaviour> registration("ClearTitle");

}  // namespace

void ClearTitle::onStart() {
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene()) hud->setTitle(0, "");
}

}  // namespace vandoly
