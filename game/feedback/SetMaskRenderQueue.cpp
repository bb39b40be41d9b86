/*
 * Applies one queue number to the renderer's whole material list at creation; a later change to
 * queue has no effect by itself.
 */
#include "game/feedback/SetMaskRenderQueue.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetMaskRenderQueue, engine::Behaviour> registration("SetMaskRenderQueue", [](auto& t) {
  t.field("queue", &SetMaskRenderQueue::queue).field("renderer", &SetMaskRenderQueue::renderer);
});

}  // namespace

void SetMaskRenderQueue::onCreate() {
  if (!renderer) return;
  // Empty slots are skipped, so null entries are allowed.
  for (engine::Material* material : renderer->materials())
    if (material) material->setRenderQueue(queue);
}

}  // namespace vandoly
