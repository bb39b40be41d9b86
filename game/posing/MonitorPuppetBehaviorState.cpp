/*
 * Registers the monitor with the puppet behaviour it watches and the copied state.
 */
#include "game/posing/MonitorPuppetBehaviorState.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MonitorPuppetBehaviorState, engine::Behaviour> registration(
    "MonitorPuppetBehaviorState", [](auto& t) {
      // With puppetBehavior set, each update overwrites the state loaded here; without it the
      // loaded value stays.
      t.field("puppetBehavior", &MonitorPuppetBehaviorState::puppetBehavior)
          .field("state", &MonitorPuppetBehaviorState::state);
    });

}  // namespace
}  // namespace vandoly
