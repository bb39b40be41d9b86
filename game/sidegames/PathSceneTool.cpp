/*
 * Picks the path a building tool follows. With a transformer on the object, that transformer's own
 * bendwire is used, not the tool's.
 */
#include "game/sidegames/PathSceneTool.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/sidegames/PathOrientationTransformer.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PathSceneTool, engine::Behaviour> registration("PathSceneTool", [](auto& t) {
  t.field("bendwire", &PathSceneTool::bendwire)
      .field("autoUpdate", &PathSceneTool::autoUpdate)
      .operation("TriggerUpdate", &PathSceneTool::TriggerUpdate)
      .operation("TriggerManualUpdate", &PathSceneTool::TriggerManualUpdate);
});

}  // namespace

const VertexPath& PathSceneTool::path() const {
  if (auto* transformer = object().getComponent<PathOrientationTransformer>()) {
    // Frees an offset path handed out earlier, so callers must not keep the reference from one
    // call past the next.
    transformer->reset();
    return transformer->getPath();
  }
  return bendwire->path();
}

}  // namespace vandoly
