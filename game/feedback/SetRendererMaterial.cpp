/*
 * Registers the behaviour's fields and, on activation, hands over or copies the material, doing
 * nothing unless both references are set.
 */
#include "game/feedback/SetRendererMaterial.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/feedback/RendererMaterialSlot.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetRendererMaterial, engine::Behaviour> registration("SetRendererMaterial", [](auto& t) {
  t.field("material", &SetRendererMaterial::material)
      .field("renderer", &SetRendererMaterial::renderer)
      .field("materialIndex", &SetRendererMaterial::materialIndex);
});

}  // namespace

void SetRendererMaterial::onActivate() {
  if (!material || !renderer) return;
  // Slot 0 gets the reference. An index such as 2 gets a copy of the property values made at
  // activation, so changes to `material` after that do not reach it.
  if (materialIndex == 0) {
    renderer->setMaterial(material);
    return;
  }
  if (engine::Material* slot =
          RendererMaterialSlot::find(*renderer, materialIndex, "SetRendererMaterial on " + object().name()))
    slot->copyPropertiesFromMaterial(*material);
}

}  // namespace vandoly
