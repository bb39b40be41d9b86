/*
 * Collects the renderers below a root once, in onStart, and starts an alpha tween for each
 * material they list. With blend-mode handling on, a sequence callback leads from the end of each
 * tween to finish, which settles the final mode and the component's removal. Renderers added below
 * the root later are not picked up.
 */
#include "game/feedback/FindAndFadeAllMaterials.h"

#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/StandardShaderUtils.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FindAndFadeAllMaterials, engine::Behaviour> registration(
    "FindAndFadeAllMaterials", [](auto& t) {
      t.field("targetOpacity", &FindAndFadeAllMaterials::targetOpacity)
          .field("autoAssignAppropriateBlendMode", &FindAndFadeAllMaterials::autoAssignAppropriateBlendMode)
          .field("duration", &FindAndFadeAllMaterials::duration)
          .field("optionalTargetTransform", &FindAndFadeAllMaterials::optionalTargetTransform)
          .field("destroyOnCompletion", &FindAndFadeAllMaterials::destroyOnCompletion)
          .field("overrideInitialOpacity", &FindAndFadeAllMaterials::overrideInitialOpacity);
    });

}  // namespace

void FindAndFadeAllMaterials::onStart() {
  const engine::Transform& root = optionalTargetTransform ? *optionalTargetTransform : transform();
  std::vector<engine::Renderer*> renderers;
  TransformUtils::findAll<engine::Renderer>(root, renderers, kSearchDepth);
  for (engine::Renderer* renderer : renderers)
    for (engine::Material* material : renderer->materials())
      if (material) fade(*material);
}

void FindAndFadeAllMaterials::fade(engine::Material& material) {
  if (autoAssignAppropriateBlendMode) {
    StandardShaderUtils::ChangeRenderMode(material, StandardShaderUtils::BlendMode::Fade);
    // Set after the mode change, so kFadeQueue is what stands whatever ChangeRenderMode does to
    // the queue.
    material.setRenderQueue(kFadeQueue);
  }
  // A negative value, such as the default -1, keeps the material's present alpha as the start,
  // while 0 is a real override. The alpha is written before the tween is made, so the fade begins
  // from it.
  if (overrideInitialOpacity >= 0.0f) {
    engine::Color c = material.color();
    c.a = overrideInitialOpacity;
    material.setColor(c);
  }
  engine::Tween& alpha = engine::RenderTweens::fade(material, targetOpacity, duration);
  // Returning here leaves the bare tween without a callback, so finish does not run for this
  // material.
  if (!autoAssignAppropriateBlendMode) return;
  engine::Sequence& sequence = engine::Tweens::sequence();
  sequence.append(alpha).appendCallback(
      [self = engine::Ref<FindAndFadeAllMaterials>(this), target = engine::Ref<engine::Material>(&material)] {
        if (self && target) self->finish(*target);
      });
}

void FindAndFadeAllMaterials::finish(engine::Material& material) {
  // Only a fade that ends near 1 goes back to opaque; with a target of 0.5 the material keeps the
  // fade mode and its queue, as it still has to blend.
  if (engine::math::approximately(targetOpacity, 1.0f)) {
    StandardShaderUtils::ChangeRenderMode(material, StandardShaderUtils::BlendMode::Opaque);
    material.setRenderQueue(kOpaqueQueue);
  }
  if (destroyOnCompletion) engine::destroy(this);
}

}  // namespace vandoly
