/*
 * Checks a slot index against the renderer's material list and turns a bad one into an error line
 * and a null result, which callers must test.
 */
#include "game/feedback/RendererMaterialSlot.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace vandoly {

engine::Material* RendererMaterialSlot::find(engine::Renderer& renderer, int materialIndex, const std::string& who) {
  const std::vector<engine::Material*> materials = renderer.materials();
  // The size is cast to int so that -1 compares as negative; with two slots, 0 and 1 pass and 2
  // fails.
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) {
    engine::Log::error(who + ": material index " + std::to_string(materialIndex) + " is past the renderer's " +
                       std::to_string(materials.size()) + " material slot(s)");
    return nullptr;
  }
  return materials[static_cast<size_t>(materialIndex)];
}

}  // namespace vandoly
