/*
 * Writes a float to the material that RendererMaterialSlot finds, with activation and listener
 * calls sharing setValue.
 */
#include "game/feedback/SetMaterialFloat.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/feedback/RendererMaterialSlot.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetMaterialFloat, engine::Behaviour> registration("SetMaterialFloat", [](auto& t) {
  t.field("renderer", &SetMaterialFloat::renderer)
      .field("materialIndex", &SetMaterialFloat::materialIndex)
      .field("propertyName", &SetMaterialFloat::propertyName)
      .field("value", &SetMaterialFloat::value)
      .field("assignOnEnable", &SetMaterialFloat::assignOnEnable)
      .operation("setValue", &SetMaterialFloat::setValue);
});

}  // namespace

void SetMaterialFloat::onActivate() {
  if (assignOnEnable) setValue(value);
}

void SetMaterialFloat::setValue(float v) {
  // Stored before the renderer check, so the number is kept even when nothing can be written, and
  // a later activation with assignOnEnable applies the latest one.
  value = v;
  if (!renderer) return;
  // A bad index has already been logged under this object's name, so null is just skipped.
  if (engine::Material* material =
          RendererMaterialSlot::find(*renderer, materialIndex, "SetMaterialFloat on " + object().name()))
    material->setFloat(propertyName, v);
}

}  // namespace vandoly
