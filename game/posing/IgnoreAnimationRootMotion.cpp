/*
 * Registers the component with no fields; its whole effect is the empty onRootMotion override.
 */
#include "game/posing/IgnoreAnimationRootMotion.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IgnoreAnimationRootMotion, engine::Behaviour> registration("IgnoreAnimationRootMotion",
                                                                                          [](auto&) {});

}  // namespace
}  // namespace vandoly
