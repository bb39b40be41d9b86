/*
 * Registers the type and its `bones` list, which is authored data without run-time work.
 */
#include "game/posing/FABRIKBoneInitializer.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FABRIKBoneInitializer, Generator> registration(
    "FABRIKBoneInitializer", [](auto& t) { t.field("bones", &FABRIKBoneInitializer::bones); });

}  // namespace
}  // namespace vandoly
