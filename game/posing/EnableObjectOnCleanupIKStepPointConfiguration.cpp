/*
 * Activates the authored object on cleanup, provided this configuration is enabled and the
 * reference is set; the object is not hidden again from here.
 */
#include "game/posing/EnableObjectOnCleanupIKStepPointConfiguration.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<EnableObjectOnCleanupIKStepPointConfiguration, IKStepPointConfiguration> registration(
    "EnableObjectOnCleanupIKStepPointConfiguration",
    [](auto& t) { t.field("toEnable", &EnableObjectOnCleanupIKStepPointConfiguration::toEnable); });

}  // namespace

void EnableObjectOnCleanupIKStepPointConfiguration::cleanup(IKStepPoint&) {
  if (!enabled()) return;
  if (engine::SceneObject* o = toEnable.get()) o->setActive(true);
}

}  // namespace vandoly
