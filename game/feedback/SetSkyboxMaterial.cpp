/*
 * Swaps the scene's skybox on start and can undo that on deactivation, with `wasSet` linking the
 * two steps.
 */
#include "game/feedback/SetSkyboxMaterial.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetSkyboxMaterial, engine::Behaviour> registration("SetSkyboxMaterial", [](auto& t) {
  t.field("material", &SetSkyboxMaterial::material)
      .field("restoreOnDisable", &SetSkyboxMaterial::restoreOnDisable)
      .field("originalMaterial", &SetSkyboxMaterial::originalMaterial)
      .field("wasSet", &SetSkyboxMaterial::wasSet);
});

}  // namespace

void SetSkyboxMaterial::onStart() {
  // Read before the replacement, or `material` itself would be remembered as the original.
  originalMaterial = engine::RenderSettings::skybox();
  engine::RenderSettings::setSkybox(material);
  wasSet = true;
}

void SetSkyboxMaterial::onDeactivate() {
  if (!wasSet) return;
  // Cleared even without a restore, so a further deactivation leaves the skybox alone.
  wasSet = false;
  if (restoreOnDisable) engine::RenderSettings::setSkybox(originalMaterial);
}

}  // namespace vandoly
