/*
 * Registers the type under SceneObjectsCondition; the false its constructor passes selects the
 * inactive case.
 */
#include "game/components/EnableIfSceneObjectsDisabled.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<EnableIfSceneObjectsDisabled, SceneObjectsCondition> registration(
    "EnableIfSceneObjectsDisabled");
}  // namespace
}  // namespace vandoly
