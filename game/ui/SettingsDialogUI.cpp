/*
 * Registers the settings screen with its dialog field and adds no behaviour of its own to
 * UIManager.
 */
#include "game/ui/SettingsDialogUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SettingsDialogUI, UIManager> registration("SettingsDialogUI", [](auto& t) {
  t.field("dialog", &SettingsDialogUI::dialog);
});

}  // namespace
}  // namespace vandoly
