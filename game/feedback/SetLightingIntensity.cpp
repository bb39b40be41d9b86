/*
 * Swaps the global ambient intensity on start and uses wasSet to pair that change with at most one
 * restore.
 */
#include "game/feedback/SetLightingIntensity.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetLightingIntensity, engine::Behaviour> registration("SetLightingIntensity", [](auto& t) {
  t.field("intensity", &SetLightingIntensity::intensity)
      .field("restoreOnDisable", &SetLightingIntensity::restoreOnDisable)
      .field("originalIntensity", &SetLightingIntensity::originalIntensity)
      .field("wasSet", &SetLightingIntensity::wasSet);
});

}  // namespace

void SetLightingIntensity::onStart() {
  // The earlier intensity must be read before the new one is written.
  originalIntensity = engine::RenderSettings::ambientIntensity();
  engine::RenderSettings::setAmbientIntensity(intensity);
  wasSet = true;
}

void SetLightingIntensity::onDeactivate() {
  // Without this check, a deactivation before the start would write an originalIntensity that was
  // never read from the scene.
  if (!wasSet) return;
  wasSet = false;
  if (restoreOnDisable) engine::RenderSettings::setAmbientIntensity(originalIntensity);
}

}  // namespace vandoly
