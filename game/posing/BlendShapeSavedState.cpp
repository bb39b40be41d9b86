/*
 * Writes recorded name and value pairs back onto a mesh. Both the immediate and the timed restore
 * end in restorePairs(), which resolves each name through the map on the mesh's object and gathers
 * the problems for a single log entry.
 */
#include "game/posing/BlendShapeSavedState.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/posing/BlendShapeMap.h"

namespace vandoly {
namespace {

using S = BlendShapeSavedState;

const engine::TypeRegistration<S, engine::Behaviour> registration("BlendShapeSavedState", [](auto& t) {
  t.field("renderer", &S::renderer)
      .field("names", &S::names)
      .field("values", &S::values)
      .field("duration", &S::duration)
      .field("restoreOnEnable", &S::restoreOnEnable)
      .operation("restore", &S::restore);
});

}  // namespace

void BlendShapeSavedState::restore() {
  if (duration > 0.0f) restoreWithDuration(duration);
  else restoreImmediately();
}

void BlendShapeSavedState::restorePairs(float seconds) {
  const std::string where = "BlendShapeSavedState on \"" + object().name() + "\": ";
  engine::SkinnedMeshRenderer* mesh = renderer.get();
  // The lookup goes to the mesh's object, not this one, so a BlendShapeModel or an author must
  // have put a map there before a restore can work.
  const BlendShapeMap* map = mesh ? mesh->object().getComponent<BlendShapeMap>() : nullptr;
  if (!map) {
    engine::Log::error(where + (mesh ? "the mesh's object has no BlendShapeMap (add a BlendShapeModel above it)"
                                     : "renderer is not set") + "; nothing restored");
    return;
  }
  std::vector<std::string> unknown;
  // Only complete pairs count: with 3 names and 2 values the third name is neither looked up nor
  // restored.
  const size_t pairs = std::min(names.size(), values.size());
  for (size_t i = 0; i < pairs; ++i) {
    // Uses the silent lookup, since tryGetBlendShapeIndex would log each miss on its own.
    const std::optional<int> index = map->findBlendShapeIndex(names[i]);
    if (!index) {
      unknown.push_back(names[i]);
      continue;
    }
    // A plain copy that the tween's callbacks can capture by value, as they run after this loop
    // has moved on.
    const int shape = *index;
    if (seconds <= 0.0f) {
      mesh->setBlendShapeWeight(shape, values[i]);
      continue;
    }
    // Reads the starting weight from the mesh, so the fade begins at the current shape rather than
    // at zero.
    engine::Tweens::makeOn<float>(
        *mesh, [mesh, shape] { return mesh->getBlendShapeWeight(shape); },
        [mesh, shape](float w) { mesh->setBlendShapeWeight(shape, w); }, values[i], seconds);
  }
  if (unknown.empty() && names.size() == values.size()) return;
  std::string problem = where;
  if (names.size() != values.size())
    problem += std::to_string(names.size()) + " names but " + std::to_string(values.size()) + " values; ";
  for (const std::string& name : unknown) problem += "no blend shape \"" + name + "\" on " + mesh->object().name() + "; ";
  engine::Log::error(problem + "the other pairs were restored");
}

}  // namespace vandoly
