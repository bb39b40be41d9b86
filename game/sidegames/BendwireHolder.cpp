/*
 * Rebuilds the collider of its own object on request and tells whether the road's path is
 * straight. The rebuild doesn't touch `bendwire`; the straightness test reads it unchecked, so it
 * must be set by then.
 */
#include "game/sidegames/BendwireHolder.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/services/Application.h"
#include "game/path/BezierPath.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<BendwireHolder, engine::Behaviour> registration("BendwireHolder", [](auto& t) {
  t.field("bendwire", &BendwireHolder::bendwire).operation("recreateMeshCollider", &BendwireHolder::recreateMeshCollider);
});

}  // namespace

void BendwireHolder::recreateMeshCollider() {
  if (!engine::Application::isPlaying()) return;
  // Removes colliders of every kind, at once, so none of them overlaps with the new one.
  for (engine::Collider* collider : object().getComponents<engine::Collider>()) engine::destroyImmediate(collider);
  auto* collider = object().addComponent<engine::MeshCollider>();
  if (auto* filter = object().getComponent<engine::MeshFilter>()) collider->setSharedMesh(filter->sharedMesh());
}

bool BendwireHolder::isStraightPath() {
  const engine::Vec3 size = bendwire->bezierPath().PathBounds().size();
  // The comparison is exact: a size of (0, 0, 12) counts as straight, while (0.01, 0, 12) and a
  // diagonal (5, 0, 5) don't.
  return (size.x == 0.0f || size.z == 0.0f) && size.y == 0.0f;
}

}  // namespace vandoly
