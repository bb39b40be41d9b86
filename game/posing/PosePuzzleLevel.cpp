/*
 * Registers the level kind by name as an IKLevel, adding no fields.
 */
#include "game/posing/PosePuzzleLevel.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PosePuzzleLevel, IKLevel> registration("PosePuzzleLevel", [](auto&) {});

}  // namespace
}  // namespace vandoly
