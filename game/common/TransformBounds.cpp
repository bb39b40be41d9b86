// TransformUtils::getMaxBounds, kept apart: it is the one helper that reads
// renderers.
#include "engine/render/Renderer.h"
#include "game/common/TransformUtils.h"

namespace vandoly {

engine::Bounds TransformUtils::getMaxBounds(const engine::Transform& t) {
  engine::Bounds bounds(t.position(), engine::Vec3(0.0f));
  for (engine::Renderer* r : t.object().getComponentsInChildren<engine::Renderer>(false))
    bounds.encapsulate(r->bounds());
  return bounds;
}

}  // namespace vandoly
