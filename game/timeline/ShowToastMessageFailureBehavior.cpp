/*
 * Registers the behaviour with its three data fields and, on a failure, spawns the shared toast
 * and copies those fields into it.
 */
#include "game/timeline/ShowToastMessageFailureBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/TemplateReferences.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/ui/ToastMessageUI.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ShowToastMessageFailureBehavior, PlayerFailureBehavior> registration(
    "ShowToastMessageFailureBehavior", [](auto& t) {
      t.field("message", &ShowToastMessageFailureBehavior::message)
          .field("color", &ShowToastMessageFailureBehavior::color)
          .field("icon", &ShowToastMessageFailureBehavior::icon);
    });

}  // namespace

// The context goes unused, as nothing about the player changes here. If no toast is spawned, or it
// carries no ToastMessageUI, the failure passes without a message.
void ShowToastMessageFailureBehavior::fail(FailureContext&) {
  engine::SceneObject* shown = CharacterTemplates::spawn(&TemplateReferences::toastMessageUI, nullptr);
  ToastMessageUI* toast = shown ? shown->getComponent<ToastMessageUI>() : nullptr;
  if (!toast) return;
  toast->message = message;
  toast->color = color;
  toast->iconSprite = icon;
}

}  // namespace vandoly
