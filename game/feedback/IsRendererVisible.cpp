/*
 * Polls the renderer on each update and keeps the answer in isVisible, so readers get the state of
 * the last update; an empty reference counts as not visible.
 */
#include "game/feedback/IsRendererVisible.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IsRendererVisible, engine::Behaviour> registration("IsRendererVisible", [](auto& t) {
  t.field("isVisible", &IsRendererVisible::isVisible).field("renderer", &IsRendererVisible::renderer);
});

}  // namespace

void IsRendererVisible::onUpdate() { isVisible = renderer && renderer->isVisible(); }

}  // namespace vandoly
