/*
 * Swaps the font of the text on its own object if the selected locale matches. The check runs
 * once, on start, so a later language change neither applies the font nor takes it back.
 */
#include "game/ui/OverrideTextFontForLocale.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<OverrideTextFontForLocale, engine::Behaviour> registration(
    "OverrideTextFontForLocale",
    [](auto& t) { t.field("locale", &OverrideTextFontForLocale::locale).field("font", &OverrideTextFontForLocale::font); });

}  // namespace

void OverrideTextFontForLocale::onStart() {
  const engine::Locale* selected = engine::Localization::current().selectedLocale();
  // A component set to "zh" does not match a selected "zh-TW".
  if (!selected || selected->code != locale) return;
  if (auto* text = object().getComponent<engine::Text>()) text->font = font;
}

}  // namespace vandoly
