/*
 * Copies the mesh under its own name at creation, and does nothing without a mesh or a mesh
 * filter.
 */
#include "game/components/AssignMeshAtAwake.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"

namespace vandoly {

void AssignMeshAtAwake::onCreate() {
  auto* filter = getComponent<engine::MeshFilter>();
  if (filter && mesh) filter->setMesh(mesh->copy(mesh->name));
}

}  // namespace vandoly
