/*
 * On activation hands the configured controller to the animator, provided both references pass
 * their checks.
 */
#include "game/posing/SetAnimationController.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = SetAnimationController;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetAnimationController", [](auto& t) {
  t.field("animator", &C::animator).field("controller", &C::controller);
});

}  // namespace

void SetAnimationController::onActivate() {
  // The && stops at the first failure, so the controller is not checked while the animator is
  // missing.
  if (missing_.check(animator, *this, "animator") && missing_.check(controller, *this, "controller"))
    animator->setController(controller.get());
}

}  // namespace vandoly
