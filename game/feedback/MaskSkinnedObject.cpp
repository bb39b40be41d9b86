/*
 * Does for a skinned mesh renderer what MaskObject does for a mesh renderer, once on start. The
 * queue number is taken from MaskObject, so both kinds stay in the same queue when it changes.
 */
#include "game/feedback/MaskSkinnedObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/feedback/MaskObject.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MaskSkinnedObject, engine::Behaviour> registration("MaskSkinnedObject");

}  // namespace

void MaskSkinnedObject::onStart() {
  if (auto* renderer = getComponent<engine::SkinnedMeshRenderer>())
    if (engine::Material* material = renderer->material()) material->setRenderQueue(MaskObject::kMaskedQueue);
}

}  // namespace vandoly
