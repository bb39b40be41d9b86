/*
 * Adds a HapticBasedOnProgress at start unless the object already has one, so a marker placed
 * beforehand is kept and not doubled; `type` is registered but not read here.
 */
#include "game/feedback/PredefinedHapticBasedOnProgress.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/feedback/HapticBasedOnProgress.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PredefinedHapticBasedOnProgress, engine::Behaviour> registration(
    "PredefinedHapticBasedOnProgress", [](auto& t) { t.field("type", &PredefinedHapticBasedOnProgress::type); });

}  // namespace

void PredefinedHapticBasedOnProgress::onStart() {
  if (!getComponent<HapticBasedOnProgress>()) object().addComponent<HapticBasedOnProgress>();
}

}  // namespace vandoly
