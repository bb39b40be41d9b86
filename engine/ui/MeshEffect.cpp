/*
 * Marks the neighbouring graphic dirty whenever the effect comes or goes, since the effect's
 * changes are baked into the built mesh. Without a graphic, nothing happens.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void MeshEffect::onActivate() {
  if (auto* graphic = getComponent<Graphic>()) graphic->setAllDirty();
}

void MeshEffect::onDeactivate() {
  if (auto* graphic = getComponent<Graphic>()) graphic->setAllDirty();
}

namespace {
const TypeRegistration<MeshEffect, Behaviour> registration("MeshEffect");
}  // namespace

}  // namespace engine
