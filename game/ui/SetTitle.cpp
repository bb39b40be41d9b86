/*
 * Pushes a title into the HUD from a routine and clears it on deactivation. Both steps look the
 * HUD up when they need it, so none is held across the frames waited, and without one they do
 * nothing.
 */
#include "game/ui/SetTitle.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {
namespace {

constexpr int kFramesBeforeTitle = 3;

const engine::TypeRegistration<SetTitle, LocalizedStringComponent> registration("SetTitle", [](auto& t) {
  t.field("title", &SetTitle::title).field("clearOnDisable", &SetTitle::clearOnDisable);
});

}  // namespace

void SetTitle::onActivate() { startRoutine(doSetTitle()); }

engine::Routine SetTitle::doSetTitle() {
  for (int frame = 0; frame < kFramesBeforeTitle; ++frame) co_await engine::endOfFrame();
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene()) hud->setTitle(getLocalizedStringKeyId(), title);
}

void SetTitle::onDeactivate() {
  // With clearOnDisable off the title outlasts this component.
  if (!clearOnDisable) return;
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene()) hud->setTitle(0, "");
}

}  // namespace vandoly
