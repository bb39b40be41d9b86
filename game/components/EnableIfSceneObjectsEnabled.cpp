/*
 * Registers the type under SceneObjectsCondition; the true its constructor passes selects the
 * active case.
 */
#include "game/components/EnableIfSceneObjectsEnabled.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<EnableIfSceneObjectsEnabled, SceneObjectsCondition> registration(
    "EnableIfSceneObjectsEnabled");
}  // namespace
}  // namespace vandoly
