/*
 * Asks for one haptic per activation and records it in `vibrated`. With fireOnce off the record is
 * still kept, but it blocks nothing.
 */
#include "game/posing/VibrateGuidePointImpact.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/VibrationManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<VibrateGuidePointImpact, engine::Behaviour> registration(
    "VibrateGuidePointImpact", [](auto& t) { t.field("fireOnce", &VibrateGuidePointImpact::fireOnce); });

}  // namespace

void VibrateGuidePointImpact::onActivate() {
  if (fireOnce && vibrated) return;
  VibrationManager::vibrateGuidePointImpact();
  vibrated = true;
}

}  // namespace vandoly
