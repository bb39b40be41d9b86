#include "engine/render/MeshFilter.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<MeshFilter, Component> registration("MeshFilter",
                                                           [](auto& t) { t.field("mesh", &MeshFilter::sharedMesh); });

}  // namespace

bool MeshFilter::owns(const Mesh* mesh) const {
  return std::any_of(ownMeshes_.begin(), ownMeshes_.end(), [&](const auto& m) { return m.get() == mesh; });
}

Mesh* MeshFilter::mesh() {
  Mesh* shared = sharedMesh.get();
  if (!shared || owns(shared)) return shared;
  return setMesh(shared->copy(shared->name + " Instance"));
}

Mesh* MeshFilter::setMesh(std::unique_ptr<Mesh> mesh) {
  Mesh* raw = mesh.get();
  if (raw) ownMeshes_.push_back(std::move(mesh));
  sharedMesh = raw;
  return raw;
}

}  // namespace engine
