/*
 * Registers the gradient component's fields, and setValue as an operation, so that a ratio can be
 * sent to it by name.
 */
#include "game/components/TriggerEventWithGradientColor.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
using R = TriggerEventWithGradientColor;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventWithGradientColor", [](auto& t) {
  t.field("listeners", &R::listeners).field("gradient", &R::gradient).operation("setValue", &R::setValue);
});
}  // namespace
}  // namespace vandoly
