/*
 * Registers the pause with TweenBehavior as its base and duration as its own field.
 */
#include "game/components/TweenDelay.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenDelay, TweenBehavior> registration("TweenDelay", [](auto& t) {
  t.field("duration", &TweenDelay::duration);
});

}  // namespace
}  // namespace vandoly
