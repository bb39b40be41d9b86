/*
 * Hands the delay to the engine once, at the start, so changing it later does not move the moment
 * of destruction.
 */
#include "game/components/DestroySelfAfterDelay.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {

void DestroySelfAfterDelay::onStart() { engine::destroy(&object(), delay); }

namespace {
const engine::TypeRegistration<DestroySelfAfterDelay, engine::Behaviour> registration(
    "DestroySelfAfterDelay", [](auto& t) { t.field("delay", &DestroySelfAfterDelay::delay); });
}  // namespace

}  // namespace vandoly
