/*
 * Switches a level's renderers between paired standard and toon materials. A loaded level, a
 * toggle or a reset first settles the two mustBe flags, then every renderer found under the
 * level's root is run through each group. A group looks up each material's name in its maps and
 * puts the partner in that slot. The flags are shared state: they steer the lookup and outlast the
 * level, so they influence how the next one is drawn.
 */
#include "game/feedback/ShadingManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/services/Application.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/ForceShading.h"
#include "game/flow/PersistenceUtils.h"

namespace vandoly {
namespace {

using MaterialMap = std::unordered_map<std::string, engine::Ref<engine::Material>>;

const engine::TypeRegistration<ShadingManager, Generator> registration("ShadingManager", [](auto& t) {
  t.field("groups", &ShadingManager::groups)
      .field("mustBeToon", &ShadingManager::mustBeToon)
      .field("mustBeStandard", &ShadingManager::mustBeStandard)
      .operation("toggleShading", &ShadingManager::toggleShading)
      .operation("reset", &ShadingManager::reset)
      .operation("generate", &ShadingManager::generate);
});
const engine::TypeRegistration<ForceShading, engine::Behaviour> forceShadingType("ForceShading", [](auto& t) {
  t.field("mustBeToon", &ForceShading::mustBeToon).field("mustBeStandard", &ForceShading::mustBeStandard);
});

// How deep below a level's root its renderers are looked for.
constexpr int kRendererDepth = 20;
// Where the feature settings store "toonShader" (as int 1/0).
constexpr const char* kToonShaderKey = "abToonShader";

// "Wall" is entered as "Wall (Instance)" and "Wall(Clone) (Instance)", but not as plain "Wall", so
// a material with the bare name finds no partner. When two materials in a list share a name, the
// later one replaces the earlier.
void mapByInstanceNames(const std::vector<engine::Ref<engine::Material>>& materials, MaterialMap& map) {
  for (const auto& ref : materials) {
    engine::Material* m = ref.get();
    if (!m) continue;
    map[m->name + " (Instance)"] = ref;
    map[m->name + "(Clone) (Instance)"] = ref;
  }
}

}  // namespace

void ShadingManager::Group::buildMapsOnce() {
  if (mapsBuilt) return;
  mapByInstanceNames(standardMaterials, standardMaterialMap);
  mapByInstanceNames(toonMaterials, toonMaterialMap);
  mapsBuilt = true;
}

void ShadingManager::onCreate() { Instance = this; }

bool ShadingManager::toonShaderSetting() { return PersistenceUtils::getBool(kToonShaderKey, false); }

void ShadingManager::handleLevelLoaded(engine::SceneObject& level) {
  currentLevel_ = &level;
  // The old mustBeStandard must be read before it is overwritten below: if it is already true, the
  // result is standard even with the setting on.
  const bool toon = !mustBeStandard && toonShaderSetting();
  mustBeStandard = !toon;
  mustBeToon = toon;
  swapAllMaterials(level);
}

// Does not look at the stored setting. Without a loaded level it returns before touching the
// flags, so the choice for the next level is unchanged.
void ShadingManager::toggleShading() {
  engine::SceneObject* level = currentLevel_.get();
  if (!level) return;
  if (mustBeStandard) {
    mustBeToon = true;
    mustBeStandard = false;
  } else if (mustBeToon) {
    mustBeToon = false;
    mustBeStandard = true;
  }
  swapAllMaterials(*level);
}

// The flags are set before the refresh because handleLevelLoaded lets an existing mustBeStandard
// win; with the setting on, leaving it true would keep the level standard.
void ShadingManager::reset() {
  const bool toon = toonShaderSetting();
  mustBeToon = toon;
  mustBeStandard = !toon;
  forceRefersh();
}

void ShadingManager::forceRefersh() {
  if (engine::SceneObject* level = currentLevel_.get()) handleLevelLoaded(*level);
}

void ShadingManager::generate() {
  if (engine::Application::isPlaying()) toggleShading();
}

void ShadingManager::swapAllMaterials(engine::SceneObject& level) {
  std::vector<engine::Renderer*> renderers;
  TransformUtils::findAll<engine::Renderer>(level.transform(), renderers, kRendererDepth, true);
  for (engine::Renderer* renderer : renderers) swapMaterials(*renderer);
}

// Every group reads the renderer's materials afresh, so a later group works on what an earlier one
// has put there.
void ShadingManager::swapMaterials(engine::Renderer& renderer) {
  for (Group& group : groups) swapMaterials(renderer, group);
}

void ShadingManager::swapMaterials(engine::Renderer& renderer, Group& group) {
  const std::vector<engine::Material*> own = renderer.materials();
  if (own.empty()) return;
  group.buildMapsOnce();
  const ForceShading* force = renderer.object().getComponent<ForceShading>();
  // Copied before the loop, which may write the manager's flags, so all slots of this renderer are
  // judged alike. A ForceShading component replaces both flags, not just one.
  const bool standard = force ? force->mustBeStandard : mustBeStandard;
  const bool toon = force ? force->mustBeToon : mustBeToon;

  // Starts as a full copy because setMaterials takes the whole list; null slots and those without
  // a partner keep their place and content.
  std::vector<engine::Ref<engine::Material>> list(own.begin(), own.end());
  bool changed = false;
  for (size_t i = 0; i < own.size(); ++i) {
    const engine::Material* m = own[i];
    if (!m) continue;
    engine::Material* partner = nullptr;
    bool partnerIsToon = false;
    // Toon is tried first unless standard is demanded. On a miss, a toon demand leaves the slot as
    // it is, while with neither flag set the standard map is tried as well.
    if (!standard && (partner = findMaterial(m->name, group.toonMaterialMap))) {
      partnerIsToon = true;
    } else if (toon) {
      continue;
    } else {
      partner = findMaterial(m->name, group.standardMaterialMap);
    }
    if (!partner) continue;
    // A renderer pinned by ForceShading says nothing about the level's set.
    if (!force) (partnerIsToon ? mustBeToon : mustBeStandard) = true;
    // A material already on the partner's shader keeps its own instance.
    if (m->shader() != partner->shader()) {
      list[i] = partner;
      changed = true;
    }
  }
  if (changed) renderer.setMaterials(std::move(list));
}

engine::Material* ShadingManager::findMaterial(const std::string& name, const MaterialMap& materials) {
  auto it = materials.find(name);
  return it == materials.end() ? nullptr : it->second.get();
}

}  // namespace vandoly
