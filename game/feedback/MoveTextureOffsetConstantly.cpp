/*
 * Scrolls a texture by adding speed times frame time to the current offset of the material fetched
 * in onActivate; onUpdate does nothing while that reference is empty.
 */
#include "game/feedback/MoveTextureOffsetConstantly.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MoveTextureOffsetConstantly, engine::Behaviour> registration(
    "MoveTextureOffsetConstantly", [](auto& t) {
      t.field("renderer", &MoveTextureOffsetConstantly::renderer)
          .field("speedPerSecond", &MoveTextureOffsetConstantly::speedPerSecond)
          .field("material", &MoveTextureOffsetConstantly::material);
    });

}  // namespace

void MoveTextureOffsetConstantly::onActivate() {
  if (renderer) material = renderer->material();
}

void MoveTextureOffsetConstantly::onUpdate() {
  // At a speed of 0.5 and a frame of 0.02 s the offset grows by 0.01.
  if (material) material->setMainTextureOffset(material->mainTextureOffset() + speedPerSecond * engine::Time::deltaTime());
}

}  // namespace vandoly
