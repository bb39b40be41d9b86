/*
 * Registers the component's fields and its trigger operation; with a = 1 and b = 2, a triggered 3
 * reaches listeners as 7.
 */
#include "game/components/LinearScaleFloatEvent.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
using R = LinearScaleFloatEvent;
const engine::TypeRegistration<R, engine::Behaviour> registration("LinearScaleFloatEvent", [](auto& t) {
  t.field("listeners", &R::listeners).field("a", &R::a).field("b", &R::b).operation("trigger", &R::trigger);
});
}  // namespace
}  // namespace vandoly
