/*
 * Forwards colour and float changes to the renderer's material. Every setter goes through
 * material(), so a missing renderer or material turns the call into a silent no-op, and both
 * intensity variants end in setEmissionColor.
 */
#include "game/feedback/ScriptableRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

// setMaterialPropertyValue takes two arguments: a code call only.
const engine::TypeRegistration<ScriptableRenderer, engine::Behaviour> registration("ScriptableRenderer", [](auto& t) {
  t.field("renderer", &ScriptableRenderer::renderer)
      .operation("setMaterialColor", &ScriptableRenderer::setMaterialColor)
      .operation("setEmissionColor", &ScriptableRenderer::setEmissionColor)
      .operation("setEmissionColorWithDoubleIntensity", &ScriptableRenderer::setEmissionColorWithDoubleIntensity)
      .operation("setEmissionColorWithTripleIntensity", &ScriptableRenderer::setEmissionColorWithTripleIntensity);
});

}  // namespace

void ScriptableRenderer::onCreate() {
  // A renderer that is already assigned wins over the object's own.
  if (!renderer) renderer = getComponent<engine::Renderer>();
}

// Asks the renderer anew on each call, so a renderer assigned later is picked up by the next
// setter.
engine::Material* ScriptableRenderer::material() { return renderer ? renderer->material() : nullptr; }

void ScriptableRenderer::setMaterialColor(engine::Color c) {
  if (engine::Material* m = material()) m->setColor(c);
}

void ScriptableRenderer::setEmissionColor(engine::Color c) {
  if (engine::Material* m = material()) m->setColor(kEmissionColor, c);
}

// For example (0.5, 0.2, 0, 1) is passed on as (1, 0.4, 0, 2); nothing is clamped here.
void ScriptableRenderer::setEmissionColorWithDoubleIntensity(engine::Color c) { setEmissionColor(c * 2.0f); }

void ScriptableRenderer::setEmissionColorWithTripleIntensity(engine::Color c) { setEmissionColor(c * 3.0f); }

void ScriptableRenderer::setMaterialPropertyValue(const std::string& propertyName, float value) {
  if (engine::Material* m = material()) m->setFloat(propertyName, value);
}

}  // namespace vandoly
