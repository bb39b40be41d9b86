/*
 * Rebuilds a level from its layout textures in two passes. generate guards the entry and turns a
 * LevelGenerationError into a log line; run clears the old instances, resets the plugins, scans
 * layer by layer and generates afterwards. The layers are linked by a chain of Contexts, each
 * pointing to the one before, and the plugins carry what they recorded from the first pass to the
 * second. To put a copy into the scene, a plugin calls InstantiateTemplate and then place.
 */
#include "game/sidegames/LevelGenerator.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Application.h"
#include "game/common/OrientationTransformer.h"
#include "game/sidegames/CarLevelGeneratorPlugin.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"
#include "game/sidegames/LevelGeneratorPlugin.h"

namespace vandoly {
namespace {

using engine::Vec3;
using G = LevelGenerator;

const engine::TypeRegistration<G, Generator> registration("LevelGenerator", [](auto& t) {
  t.field("textures", &G::textures)
      .field("plugins", &G::plugins)
      .field("generatedObjectTag", &G::generatedObjectTag)
      .field("colorConfig", &G::colorConfig)
      .field("orientationTransformer", &G::orientationTransformer)
      .operation("generate", &G::generate)
      .operation("clearGenerated", static_cast<void (G::*)()>(&G::clearGenerated));
});
const engine::TypeRegistration<LevelGeneratorPlugin, engine::Behaviour> pluginRegistration(
    "LevelGeneratorPlugin", [](auto& t) {
      t.field("priorityOrder", &LevelGeneratorPlugin::priorityOrder)
          .field("textureLayer", &LevelGeneratorPlugin::textureLayer);
    });

}  // namespace

G::Context::Context(LevelGenerator& generator, std::unique_ptr<TextureColorScanner> layerScanner, Context* previous)
    : previousLayerContext(previous), levelGenerator(generator), scanner(std::move(layerScanner)) {}

// The car plugin must sit on this layer or an earlier one, since getPlugin walks backwards. Its
// pixel is known only once it has been scanned, so ask for it in the generating step.
IntVec2 G::Context::carPixel() const {
  const CarLevelGeneratorPlugin& car = getPlugin<CarLevelGeneratorPlugin>();
  if (car.coordsInTexture.empty()) throw LevelGenerationError("Car pixel not found");
  return car.coordInTexture();
}

void G::generate() {
  if (!engine::Application::isEditor()) {
    engine::Log::error("Level generation runs only in the level editor");
    return;
  }
  // Other exception types leave generate. The last generation's instances are already gone when an
  // error arrives, and copies placed before it stay until the next clear.
  try {
    run();
  } catch (const LevelGenerationError& e) {
    engine::Log::error(e.what());
  }
}

void G::clearGenerated() {
  // Gathered first, as destroying a child during the walk would change the list being walked.
  std::vector<engine::SceneObject*> generated;
  for (const auto& child : object().children()) {
    if (child->compareTag(generatedObjectTag)) generated.push_back(child.get());
  }
  for (engine::SceneObject* instance : generated) engine::destroyImmediate(instance);
}

void G::run() {
  clearGenerated();
  std::vector<LevelGeneratorPlugin*> ordered;
  for (const auto& plugin : plugins) {
    if (plugin) ordered.push_back(plugin.get());
  }
  // Stable, so plugins with equal priorityOrder keep their order from the plugins list.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto* a, const auto* b) { return a->priorityOrder < b->priorityOrder; });
  for (LevelGeneratorPlugin* plugin : ordered) plugin->reset();

  // Held by pointer: each Context stores the address of the one before, which must not move when
  // the vector grows.
  std::vector<std::unique_ptr<Context>> layers;
  for (size_t layer = 0; layer < textures.size(); ++layer) {
    if (!textures[layer]) throw LevelGenerationError("Layout texture " + std::to_string(layer) + " is missing");
    Context* previous = layers.empty() ? nullptr : layers.back().get();
    auto& context = layers.emplace_back(
        std::make_unique<Context>(*this, TextureColorScanner::create(*textures[layer]), previous));
    for (LevelGeneratorPlugin* plugin : ordered) {
      // A textureLayer outside the range of textures matches no layer; such a plugin is reset but
      // takes no further part.
      if (plugin->textureLayer == static_cast<int>(layer)) context->plugins.push_back(plugin);
    }
    while (context->scanner->next()) {
      for (LevelGeneratorPlugin* plugin : context->plugins) plugin->handleScanningStep(*context);
    }
  }
  for (const auto& context : layers) {
    for (LevelGeneratorPlugin* plugin : context->plugins) plugin->handleGeneratingStep(*context);
  }
}

engine::SceneObject* G::InstantiateTemplate(const engine::Ref<engine::SceneObject>& templateObject, Context&,
                                            bool shouldTag) {
  if (engine::Application::isPlaying() || !templateObject) return nullptr;
  engine::SceneObject* instance = engine::instantiate(*templateObject, &transform());
  instance->setName(templateObject->name());
  // clearGenerated finds copies by this tag, so the caller of an untagged copy has to see to its
  // removal.
  if (shouldTag) instance->setTag(generatedObjectTag);
  return instance;
}

void G::place(engine::SceneObject& instance, const Vec3& position, const engine::Quat& rotation) const {
  Vec3 p = position;
  engine::Quat r = rotation;
  if (orientationTransformer) {
    // Rotation comes first: it needs the flat position, which the next line overwrites with the
    // bent one.
    r = orientationTransformer->transformRotation(p, r);
    p = orientationTransformer->transformPosition(p);
  }
  instance.transform().setPosition(p);
  instance.transform().setRotation(r);
}

std::string G::text(const Vec3& v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buffer;
}

std::string G::text(const engine::Bounds& b) { return "Center: " + text(b.center) + ", Extents: " + text(b.extents); }

}  // namespace vandoly
