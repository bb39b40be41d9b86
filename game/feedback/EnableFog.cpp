/*
 * Writes its fog values into the shared render settings on activation and, if asked, writes the
 * earlier colour and density back on deactivation. The values to go back to are captured anew by
 * each activation.
 */
#include "game/feedback/EnableFog.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<EnableFog, engine::Behaviour> registration("EnableFog", [](auto& t) {
  t.field("color", &EnableFog::color)
      .field("density", &EnableFog::density)
      .field("restoreOnDisable", &EnableFog::restoreOnDisable)
      .field("originalColor", &EnableFog::originalColor)
      .field("originalDensity", &EnableFog::originalDensity);
});

}  // namespace

void EnableFog::onActivate() {
  // The snapshot has to come before the setters below; taken after them it would hold this
  // component's own colour and density.
  originalColor = engine::RenderSettings::fogColor();
  originalDensity = engine::RenderSettings::fogDensity();
  engine::RenderSettings::setFog(true);
  engine::RenderSettings::setFogColor(color);
  engine::RenderSettings::setFogDensity(density);
}

void EnableFog::onDeactivate() {
  if (!restoreOnDisable) return;
  engine::RenderSettings::setFog(false);
  engine::RenderSettings::setFogColor(originalColor);
  engine::RenderSettings::setFogDensity(originalDensity);
}

}  // namespace vandoly
