/*
 * The stay callbacks raise a shared flag, and a routine started on activation reads and clears it
 * once per period.
 */
#include "game/components/KeepComponentEnabledWhenColliding.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

engine::Routine KeepComponentEnabledWhenColliding::monitor() {
  while (true) {
    co_await engine::waitSeconds(monitorPeriod);
    // The inequality inverts the flag when reverse is set: contact gives true != true, so the
    // component goes off.
    if (componentToEnable) componentToEnable->setEnabled(didCollisionOccurSinceLastTick != reverse);
    didCollisionOccurSinceLastTick = false;
  }
}

namespace {
using R = KeepComponentEnabledWhenColliding;
const engine::TypeRegistration<R, engine::Behaviour> registration("KeepComponentEnabledWhenColliding", [](auto& t) {
  t.field("monitorPeriod", &R::monitorPeriod)
      .field("reverse", &R::reverse)
      .field("componentToEnable", &R::componentToEnable);
});
}  // namespace

}  // namespace vandoly
