/*
 * Registers the button type and its provider list as a field; the click handling is inherited
 * unchanged from the base named in the registration.
 */
#include "game/timeline/AdvanceIKCutSceneContinueButtonBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/IKProgressProvider.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AdvanceIKCutSceneContinueButtonBehavior, AdvanceCutSceneContinueButtonBehavior>
    registration("AdvanceIKCutSceneContinueButtonBehavior", [](auto& t) {
      t.field("autoCompletionProgressProviders",
              &AdvanceIKCutSceneContinueButtonBehavior::autoCompletionProgressProviders);
    });

}  // namespace
}  // namespace vandoly
