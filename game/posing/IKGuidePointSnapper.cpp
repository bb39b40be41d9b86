/*
 * Registers the snapper base type that the concrete snappers' registrations name as their parent.
 */
#include "game/posing/IKGuidePointSnapper.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKGuidePointSnapper, engine::Behaviour> registration("IKGuidePointSnapper");

}  // namespace
}  // namespace vandoly
