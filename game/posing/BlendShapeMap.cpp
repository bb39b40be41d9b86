/*
 * Builds two lookup tables, name to index and index to name, from one mesh and answers queries out
 * of them. Both are filled in the same pass, so they describe the same mesh until generateMaps()
 * runs again. The name lookups are layered: a quiet search, a search that logs a miss, and one
 * that also throws.
 */
#include "game/posing/BlendShapeMap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<BlendShapeMap, engine::Behaviour> registration("BlendShapeMap", [](auto& t) {
  t.field("target", &BlendShapeMap::target);
});

}  // namespace

// Serves the mesh lookup and the error text alike, so a logged miss names the object that was
// mapped, which need not be the one carrying this component.
const engine::SceneObject& BlendShapeMap::mapped() const { return target ? *target : object(); }

std::vector<std::string> BlendShapeMap::getBlendShapeNames(const engine::SceneObject& object) {
  std::vector<std::string> names;
  const auto* renderer = object.getComponent<engine::SkinnedMeshRenderer>();
  const engine::Mesh* mesh = renderer ? renderer->sharedMesh.get() : nullptr;
  if (!mesh) return names;
  for (int i = 0; i < mesh->blendShapeCount(); ++i) names.push_back(mesh->getBlendShapeName(i));
  return names;
}

void BlendShapeMap::generateMaps() {
  // Clearing first lets a caller change target and generate again without keeping entries of the
  // former mesh.
  map.clear();
  reverseMap.clear();
  const std::vector<std::string> names = getBlendShapeNames(mapped());
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    // If indexes 2 and 5 share a name, this ends up holding 5 while reverseMap keeps both, so
    // going from index 2 to its name and back gives 5.
    map[names[i]] = i;
    reverseMap[i] = names[i];
  }
}

void BlendShapeMap::logMissing(const std::string& what) const {
  engine::Log::error("Unable to find blend shape: " + what + " for object: " + mapped().name());
}

std::optional<int> BlendShapeMap::findBlendShapeIndex(const std::string& name) const {
  const auto found = map.find(name);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

std::optional<int> BlendShapeMap::tryGetBlendShapeIndex(const std::string& name) const {
  std::optional<int> index = findBlendShapeIndex(name);
  if (!index) logMissing(name);
  return index;
}

int BlendShapeMap::getBlendShapeIndex(const std::string& name) const {
  const std::optional<int> index = tryGetBlendShapeIndex(name);
  if (!index) throw BlendShapeNotFound("blend shape not found: " + name);
  return *index;
}

std::string BlendShapeMap::getBlendShapeName(int index) const {
  const auto found = reverseMap.find(index);
  if (found != reverseMap.end()) return found->second;
  logMissing(std::to_string(index));
  throw BlendShapeNotFound("blend shape not found: " + std::to_string(index));
}

}  // namespace vandoly
