/*
 * Derives the renderer's world box from the filter's shared mesh; reading sharedMesh keeps a
 * bounds query from making the filter its own copy, as mesh() would.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

const TypeRegistration<MeshRenderer, Renderer> registration("MeshRenderer");

}  // namespace

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh) return Bounds(transform().position(), Vec3(0.0f));
  return mesh->bounds().transformed(transform().localToWorldMatrix());
}

}  // namespace engine
