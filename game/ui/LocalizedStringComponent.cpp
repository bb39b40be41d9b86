/*
 * Registers the string reference and the opt-out flag once, on the component that MessageFeedback
 * and ProgressBarSpeechBubble name as their registered base.
 */
#include "game/ui/LocalizedStringComponent.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<LocalizedStringComponent, engine::Behaviour> registration(
    "LocalizedStringComponent", [](auto& t) {
      t.field("localizedString", &LocalizedStringComponent::localizedString)
          .field("ignoreLocalization", &LocalizedStringComponent::ignoreLocalization);
    });

}  // namespace
}  // namespace vandoly
