/*
 * Puts a texture on the material that the renderer reports at activation.
 */
#include "game/feedback/SetRendererMaterialSprite.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetRendererMaterialSprite, engine::Behaviour> registration(
    "SetRendererMaterialSprite", [](auto& t) {
      t.field("sprite", &SetRendererMaterialSprite::sprite).field("renderer", &SetRendererMaterialSprite::renderer);
    });

}  // namespace

void SetRendererMaterialSprite::onActivate() {
  if (!renderer) return;
  // A renderer may have no material, which is skipped; an unset `sprite` is not filtered out and
  // is passed on as it is.
  if (engine::Material* material = renderer->material()) material->setMainTexture(sprite);
}

}  // namespace vandoly
