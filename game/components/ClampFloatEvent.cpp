/*
 * Registers the listeners and both bounds as fields and trigger as an operation; with the default
 * bounds, trigger(1.5) passes on 1.
 */
#include "game/components/ClampFloatEvent.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
using R = ClampFloatEvent;
const engine::TypeRegistration<R, engine::Behaviour> registration("ClampFloatEvent", [](auto& t) {
  t.field("listeners", &R::listeners)
      .field("minValue", &R::minValue)
      .field("maxValue", &R::maxValue)
      .operation("trigger", &R::trigger);
});
}  // namespace
}  // namespace vandoly
