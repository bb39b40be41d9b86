/*
 * Uses one method for both activation and the registered destroy operation.
 */
#include "game/components/DestroySceneObject.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {

void DestroySceneObject::destroy() {
  // The engine:: prefix is needed: a plain destroy would find this class's own member.
  if (objectToDelete) engine::destroy(objectToDelete.get());
}

namespace {
const engine::TypeRegistration<DestroySceneObject, engine::Behaviour> registration("DestroySceneObject", [](auto& t) {
  t.field("objectToDelete", &DestroySceneObject::objectToDelete).operation("destroy", &DestroySceneObject::destroy);
});
}  // namespace

}  // namespace vandoly
