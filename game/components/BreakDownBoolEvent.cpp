/*
 * Registers the component under its type name, with both listener lists as fields and handleBool
 * as a named operation.
 */
#include "game/components/BreakDownBoolEvent.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
using R = BreakDownBoolEvent;
const engine::TypeRegistration<R, engine::Behaviour> registration("BreakDownBoolEvent", [](auto& t) {
  t.field("onTrue", &R::onTrue).field("onFalse", &R::onFalse).operation("handleBool", &R::handleBool);
});
}  // namespace
}  // namespace vandoly
