/*
 * Sets the animator's speed to 1 on each activation; if the reference check fails, the speed is
 * left alone.
 */
#include "game/posing/RestoreAnimatorSpeed.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RestoreAnimatorSpeed, engine::Behaviour> registration(
    "RestoreAnimatorSpeed", [](auto& t) { t.field("animator", &RestoreAnimatorSpeed::animator); });

}  // namespace

void RestoreAnimatorSpeed::onActivate() {
  if (missing_.check(animator, *this, "animator")) animator->setSpeed(1.0f);
}

}  // namespace vandoly
