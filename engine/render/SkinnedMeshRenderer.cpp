/*
 * Stores blend-shape weights and the local box of a skinned mesh, and places that box in the
 * world. Index access checks against the current mesh's shape count, and name access resolves to
 * an index first and then takes the same path. The weight list is independent of the mesh and may
 * be shorter than its shape count, with missing entries reading as 0. Bad names and indices share
 * one set of already reported keys.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<SkinnedMeshRenderer, Renderer> registration("SkinnedMeshRenderer", [](auto& t) {
  t.field("mesh", &SkinnedMeshRenderer::sharedMesh)
      .field("bones", &SkinnedMeshRenderer::bones)
      .field("rootBone", &SkinnedMeshRenderer::rootBone)
      .property("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights,
                &SkinnedMeshRenderer::setBlendShapeWeights);
});

}  // namespace

int SkinnedMeshRenderer::blendShapeCount() const {
  const Mesh* mesh = sharedMesh.get();
  return mesh ? mesh->blendShapeCount() : 0;
}

// The callers prefix the key with "name " or "index ", so a shape named "3" and the index 3 are
// logged independently.
void SkinnedMeshRenderer::reportOnce(const std::string& key, const std::string& message) const {
  if (reported_.insert(key).second) Log::error(message);
}

int SkinnedMeshRenderer::blendShapeIndex(std::string_view shapeName) const {
  const Mesh* mesh = sharedMesh.get();
  const int index = mesh ? mesh->getBlendShapeIndex(shapeName) : -1;
  if (index < 0)
    reportOnce("name " + std::string(shapeName), "Skinned mesh \"" + object().name() + "\": no blend shape \"" +
                                                     std::string(shapeName) + "\"");
  return index;
}

// Without a mesh the shape count is 0, so no index is valid.
bool SkinnedMeshRenderer::validIndex(int index) const {
  if (index >= 0 && index < blendShapeCount()) return true;
  reportOnce("index " + std::to_string(index), "Skinned mesh \"" + object().name() + "\": blend shape index " +
                                                   std::to_string(index) + " is outside its " +
                                                   std::to_string(blendShapeCount()) + " shapes");
  return false;
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
  if (!validIndex(index)) return 0.0f;
  return static_cast<size_t>(index) < weights_.size() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
  if (!validIndex(index)) return;
  // Grows only as far as needed: setting index 4 on a list of 2 makes it 5 long, with entries 2
  // and 3 at 0.
  if (static_cast<size_t>(index) >= weights_.size()) weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
  weights_[static_cast<size_t>(index)] = std::clamp(weight, 0.0f, kMaxBlendShapeWeight);
}

float SkinnedMeshRenderer::getBlendShapeWeight(std::string_view shapeName) const {
  const int index = blendShapeIndex(shapeName);
  return index < 0 ? 0.0f : getBlendShapeWeight(index);
}

void SkinnedMeshRenderer::setBlendShapeWeight(std::string_view shapeName, float weight) {
  const int index = blendShapeIndex(shapeName);
  // An unknown name was already logged by the lookup, so stopping here avoids a second message
  // about index -1.
  if (index >= 0) setBlendShapeWeight(index, weight);
}

// Clamps each value, so 150 becomes 100, but does not compare the length with the mesh; the list
// can therefore be set before a mesh is assigned.
void SkinnedMeshRenderer::setBlendShapeWeights(std::vector<float> weights) {
  for (float& w : weights) w = std::clamp(w, 0.0f, kMaxBlendShapeWeight);
  weights_ = std::move(weights);
}

Bounds SkinnedMeshRenderer::localBounds() const {
  // An explicitly set box wins even if it is empty, which is why a flag is kept beside the value.
  if (hasLocalBounds_) return localBounds_;
  const Mesh* mesh = sharedMesh.get();
  return mesh ? mesh->bounds() : Bounds();
}

void SkinnedMeshRenderer::setLocalBounds(const Bounds& bounds) {
  localBounds_ = bounds;
  hasLocalBounds_ = true;
}

Bounds SkinnedMeshRenderer::bounds() const {
  // The local box is measured in the root bone's space, so the same transform must carry it to the
  // world.
  const Transform* space = rootBone.get();
  if (!space) space = &transform();
  return localBounds().transformed(space->localToWorldMatrix());
}

}  // namespace engine
