/*
 * Lets the base class place the dominoes, then walks its instances list and assigns materials by
 * position in that list. The base step must run first, because it produces the instances coloured
 * here.
 */
#include "game/sidegames/DominoLevelGeneratorPlugin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<DominoLevelGeneratorPlugin, SingleTemplateLevelGeneratorPlugin> registration(
    "DominoLevelGeneratorPlugin", [](auto& t) { t.field("dominoMaterials", &DominoLevelGeneratorPlugin::dominoMaterials); });

}  // namespace

engine::Color DominoLevelGeneratorPlugin::getColor(LevelGenerator::Context& context) const {
  return legend(context).dominosColor;
}

void DominoLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
  SingleTemplateLevelGeneratorPlugin::handleGeneratingStep(context);
  // A layout without dominoes returns here, so it does not log the missing materials as an error.
  if (instances.empty()) return;
  if (dominoMaterials.empty()) {
    engine::Log::error("Domino materials undefined");
    return;
  }
  for (size_t i = 0; i < instances.size(); ++i) {
    if (!instances[i]) continue;
    if (auto* renderer = instances[i]->getComponent<engine::MeshRenderer>()) {
      // The index wraps round: three materials over five dominoes give 0, 1, 2, 0, 1. A missing
      // instance or renderer still uses up its turn, so the following dominoes keep their
      // materials.
      renderer->setSharedMaterial(dominoMaterials[i % dominoMaterials.size()]);
    }
  }
}

}  // namespace vandoly
