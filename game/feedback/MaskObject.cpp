/*
 * Changes the render queue of one material, once, on start; it does nothing when the renderer or
 * its material is missing.
 */
#include "game/feedback/MaskObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MaskObject, engine::Behaviour> registration("MaskObject");

}  // namespace

void MaskObject::onStart() {
  if (auto* renderer = getComponent<engine::MeshRenderer>())
    if (engine::Material* material = renderer->material()) material->setRenderQueue(kMaskedQueue);
}

}  // namespace vandoly
