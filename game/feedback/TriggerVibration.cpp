/*
 * Forwards its configured preset to VibrationManager::vibrate, both when it is activated and when
 * the registered operation is called by name, and keeps no state between pulses.
 */
#include "game/feedback/TriggerVibration.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/VibrationManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TriggerVibration, engine::Behaviour> registration("TriggerVibration", [](auto& t) {
  t.field("type", &TriggerVibration::type).operation("vibrate", &TriggerVibration::vibrate);
});

}  // namespace

void TriggerVibration::vibrate() { VibrationManager::vibrate(type); }

}  // namespace vandoly
