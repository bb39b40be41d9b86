/*
 * Makes TransformCutScene known to the type registry as a kind of CutScene.
 */
#include "game/timeline/TransformCutScene.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TransformCutScene, CutScene> registration("TransformCutScene");

}  // namespace
}  // namespace vandoly
