/*
 * Starts an intensity tween on the assigned light at each activation, keeping neither a handle nor
 * the earlier intensity; without a light it does nothing.
 */
#include "game/feedback/SetLightIntensity.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetLightIntensity, engine::Behaviour> registration("SetLightIntensity", [](auto& t) {
  t.field("intensity", &SetLightIntensity::intensity)
      .field("duration", &SetLightIntensity::duration)
      .field("light", &SetLightIntensity::light);
});

}  // namespace

void SetLightIntensity::onActivate() {
  if (light) engine::RenderTweens::intensity(*light, intensity, duration);
}

}  // namespace vandoly
