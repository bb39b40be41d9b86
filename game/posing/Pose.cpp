/*
 * Registers the marker by name; it carries no data.
 */
#include "game/posing/Pose.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<Pose, engine::Behaviour> registration("Pose", [](auto&) {});

}  // namespace
}  // namespace vandoly
