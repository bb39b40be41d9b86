/*
 * Starts one alpha tween when the component starts, from the graphic's alpha at that moment;
 * without a graphic nothing happens.
 */
#include "game/ui/FadeUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FadeUI, engine::Behaviour> registration("FadeUI", [](auto& t) {
  t.field("graphic", &FadeUI::graphic).field("fadeValue", &FadeUI::fadeValue).field("duration", &FadeUI::duration);
});

}  // namespace

void FadeUI::onStart() {
  if (engine::Graphic* g = graphic.get()) engine::UiTweens::fade(*g, fadeValue, duration);
}

}  // namespace vandoly
