/*
 * Registers the component's type with its two fields by name, and on activation assigns the
 * gradient to the line renderer, doing nothing when no renderer is set.
 */
#include "game/components/SetLineRendererColor.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetLineRendererColor, engine::Behaviour> registration("SetLineRendererColor", [](auto& t) {
  t.field("lineRenderer", &SetLineRendererColor::lineRenderer).field("colorGradient", &SetLineRendererColor::colorGradient);
});

}  // namespace

void SetLineRendererColor::onActivate() {
  if (lineRenderer) lineRenderer->colorGradient = colorGradient;
}

}  // namespace vandoly
