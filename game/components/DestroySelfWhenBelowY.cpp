/*
 * Compares world height with the limit each frame; with y at 0, an object at exactly 0 stays and
 * one at -0.1 goes.
 */
#include "game/components/DestroySelfWhenBelowY.h"

#include "engine/core/SceneHost.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {

void DestroySelfWhenBelowY::onUpdate() {
  if (transform().position().y < y) engine::destroy(&object());
}

namespace {
const engine::TypeRegistration<DestroySelfWhenBelowY, engine::Behaviour> registration(
    "DestroySelfWhenBelowY", [](auto& t) { t.field("y", &DestroySelfWhenBelowY::y); });
}  // namespace

}  // namespace vandoly
