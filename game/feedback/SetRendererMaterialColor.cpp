/*
 * Mixes the configured colour with the material's current one and writes the result directly or
 * through a tween. The mix is worked out once per activation, and without a renderer or a material
 * nothing happens.
 */
#include "game/feedback/SetRendererMaterialColor.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetRendererMaterialColor, engine::Behaviour> registration(
    "SetRendererMaterialColor", [](auto& t) {
      t.field("color", &SetRendererMaterialColor::color)
          .field("renderer", &SetRendererMaterialColor::renderer)
          .field("ignoreA", &SetRendererMaterialColor::ignoreA)
          .field("ignoreR", &SetRendererMaterialColor::ignoreR)
          .field("ignoreG", &SetRendererMaterialColor::ignoreG)
          .field("ignoreB", &SetRendererMaterialColor::ignoreB)
          .field("duration", &SetRendererMaterialColor::duration);
    });

}  // namespace

void SetRendererMaterialColor::onActivate() {
  if (!renderer) renderer = getComponent<engine::MeshRenderer>();
  engine::Material* material = renderer ? renderer->material() : nullptr;
  if (!material) return;
  // Ignored channels are read here, once, so a tween heads for their values at this moment.
  const engine::Color now = material->color();
  // With `color` (1, 0, 0, 1), a current colour of (0.2, 0.4, 0.6, 0.5) and only ignoreA set, the
  // target is (1, 0, 0, 0.5).
  const engine::Color target{ignoreR ? now.r : color.r, ignoreG ? now.g : color.g, ignoreB ? now.b : color.b,
                             ignoreA ? now.a : color.a};
  if (duration == 0.0f) material->setColor(target);
  else engine::RenderTweens::color(*material, target, duration);
}

}  // namespace vandoly
