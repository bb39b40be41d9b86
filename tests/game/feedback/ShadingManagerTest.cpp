/*
 * Hands small scene trees to a ShadingManager and checks which of two paired material sets their
 * renderers end up drawing with. The fixture builds the pairing and the manager; a test then
 * stores the toon setting, passes a level root to handleLevelLoaded, and toggles or resets.
 * expectLevelDrawn compares both renderers and the manager's two flags together. The wall and
 * floor pointers are shared state that level() overwrites, so expectations concern the level built
 * last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/services/PreferenceStore.h"
#include "game/feedback/ForceShading.h"
#include "game/feedback/ShadingManager.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Material;
using engine::Preferences;

// The static is initialised by a lambda on the first call, so the shader is registered once per
// process and later fixtures get the same object. drawnToon relies on that, because it compares
// shader addresses.
engine::Shader& toonShader() {
  static engine::Shader& shader = []() -> engine::Shader& {
    auto s = std::make_unique<engine::Shader>();
    s->name = "ShadingTestToon";
    return engine::Shader::add(std::move(s));
  }();
  return shader;
}

// A manager with one group pairing "Wall" and "Floor", and levels of two
// renderers each, drawn standard as authored.
class ShadingManagerTest : public engine::testing::WorldTest {
 protected:
  ShadingManagerTest() {
    Preferences::use(engine::PreferenceStore::inMemory());
    // Both sets are filled in one pass, so index 0 is the wall and index 1 the floor in each, and
    // the two halves of a pair share a name.
    for (const char* name : {"Wall", "Floor"}) {
      standard.push_back(std::make_unique<Material>(&engine::Shader::standard(), name));
      toon.push_back(std::make_unique<Material>(&toonShader(), name));
    }
    other = std::make_unique<Material>(&engine::Shader::standard(), "Sky");
    manager = makeObject("Shading").addComponent<ShadingManager>();
    ShadingManager::Group group;
    group.name = "Walls and floors";
    for (auto& m : standard) group.standardMaterials.emplace_back(m.get());
    for (auto& m : toon) group.toonMaterials.emplace_back(m.get());
    manager->groups.push_back(group);
  }
  ~ShadingManagerTest() override { Preferences::close(); }

  void setToonShader(bool on) { Preferences::setInt("abToonShader", on ? 1 : 0); }

  // Wall hangs directly under the root with a paired material in slot 0 and the unpaired one in
  // slot 1. Floor sits below an object that is switched off, so it is reached only if inactive
  // children are searched as well. Levels built earlier stay in the world unless a test destroys
  // them.
  engine::SceneObject& level(const char* name) {
    engine::SceneObject& root = makeObject(name);
    wall = renderer(makeObject("Wall", &root), {standard[0].get(), other.get()});
    engine::SceneObject& inactive = makeObject("Inactive", &root);
    floor = renderer(makeObject("Floor", &inactive), {standard[1].get()});
    inactive.setActive(false);
    return root;
  }
  engine::MeshRenderer* renderer(engine::SceneObject& o, std::vector<Material*> materials) {
    auto* r = o.addComponent<engine::MeshRenderer>();
    std::vector<engine::Ref<Material>> refs(materials.begin(), materials.end());
    r->setSharedMaterials(refs);
    return r;
  }
  // Slot 0 is the paired one in both renderers. Comparing shaders rather than materials accepts
  // the shared toon material and a renderer's own instance of it alike.
  static bool drawnToon(engine::Renderer& r) { return r.sharedMaterials()[0]->shader() == &toonShader(); }
  // The flags are expected to be opposites, which holds only once a level has been handled: before
  // that both can be false.
  void expectLevelDrawn(bool asToon) {
    EXPECT_EQ(drawnToon(*wall), asToon);
    EXPECT_EQ(drawnToon(*floor), asToon);  // inactive renderers too
    EXPECT_EQ(manager->mustBeToon, asToon);
    EXPECT_EQ(manager->mustBeStandard, !asToon);
  }

  std::vector<std::unique_ptr<Material>> standard, toon;
  std::unique_ptr<Material> other;
  ShadingManager* manager = nullptr;
  engine::MeshRenderer* wall = nullptr;
  engine::MeshRenderer* floor = nullptr;
};

TEST_F(ShadingManagerTest, ToonLevelsTurnStandardForGoodOnceThePlayerSwitches) {
  setToonShader(true);
  EXPECT_EQ(ShadingManager::Instance.get(), manager);
  manager->handleLevelLoaded(level("Level 1"));
  expectLevelDrawn(true);
  // This toggle leaves mustBeStandard set, and that outranks the stored setting when Level 2
  // arrives. The second toggle clears it, so Level 3 is toon again.
  manager->toggleShading();
  expectLevelDrawn(false);

  manager->handleLevelLoaded(level("Level 2"));  // the setting is still on
  expectLevelDrawn(false);
  manager->toggleShading();
  expectLevelDrawn(true);
  manager->handleLevelLoaded(level("Level 3"));
  expectLevelDrawn(true);
}

TEST_F(ShadingManagerTest, WithTheSettingOffAToggleToToonLastsOneLevel) {
  setToonShader(false);
  manager->handleLevelLoaded(level("Level 1"));
  expectLevelDrawn(false);
  // A choice of toon is not carried over while the setting is off, unlike the choice of standard
  // in the test above.
  manager->toggleShading();
  expectLevelDrawn(true);
  manager->handleLevelLoaded(level("Level 2"));
  expectLevelDrawn(false);
}

TEST_F(ShadingManagerTest, AResetGoesBackToTheStoredSettingOnTheCurrentLevel) {
  setToonShader(true);
  manager->handleLevelLoaded(level("Level 1"));
  manager->toggleShading();
  expectLevelDrawn(false);
  // The reset redraws the level already loaded; handleLevelLoaded is not called again.
  manager->reset();
  expectLevelDrawn(true);
}

TEST_F(ShadingManagerTest, WithoutALevelToggleAndResetOnlyTouchTheFlags) {
  manager->toggleShading();
  EXPECT_FALSE(manager->mustBeToon);
  EXPECT_FALSE(manager->mustBeStandard);
  setToonShader(true);
  manager->reset();
  EXPECT_TRUE(manager->mustBeToon);

  engine::SceneObject& gone = level("Level 1");
  manager->handleLevelLoaded(gone);
  // From here wall and floor point at destroyed renderers, so only the manager's flags may be
  // read.
  engine::destroyImmediate(&gone);
  manager->toggleShading();  // its level is unloaded: nothing to swap
  EXPECT_TRUE(manager->mustBeToon);
}

TEST_F(ShadingManagerTest, ForcedRenderersKeepTheirSetAndSayNothingOfTheLevels) {
  setToonShader(false);
  engine::SceneObject& root = level("Level 1");
  // Added before the level is handled, so that the first swap already finds it. The flags then
  // follow the floor alone: mustBeStandard is true although the wall is drawn toon.
  wall->object().addComponent<ForceShading>()->mustBeToon = true;
  manager->handleLevelLoaded(root);
  EXPECT_TRUE(drawnToon(*wall));
  EXPECT_FALSE(drawnToon(*floor));
  EXPECT_FALSE(manager->mustBeToon);
  EXPECT_TRUE(manager->mustBeStandard);
}

TEST_F(ShadingManagerTest, OnlyPairedMaterialsOnAnotherShaderAreReplaced) {
  setToonShader(true);
  manager->handleLevelLoaded(level("Level 1"));
  ASSERT_EQ(wall->sharedMaterials().size(), 2u);
  EXPECT_EQ(wall->sharedMaterials()[0].get(), toon[0].get());
  // Unpaired: the renderer's own copy stays in its slot.
  EXPECT_EQ(wall->sharedMaterials()[1]->name, "Sky (Instance)");

  // Already toon: the renderer keeps its own instance rather than the shared one.
  const Material* own = wall->materials()[0];
  manager->swapAllMaterials(wall->object());
  EXPECT_EQ(wall->sharedMaterials()[0].get(), own);

  // No materials at all: skipped.
  auto* bare = makeObject("Bare", &wall->object()).addComponent<engine::MeshRenderer>();
  manager->swapAllMaterials(wall->object());
  EXPECT_TRUE(bare->sharedMaterials().empty());
}

TEST_F(ShadingManagerTest, CopiesOfCopiesArePairedByTheirCloneName) {
  setToonShader(true);
  std::unique_ptr<Material> clone = Material::instantiate(*standard[0]);  // "Wall(Clone)"
  engine::SceneObject& root = makeObject("Level");
  engine::MeshRenderer* r = renderer(makeObject("Clone", &root), {clone.get()});
  manager->handleLevelLoaded(root);
  EXPECT_EQ(r->sharedMaterials()[0].get(), toon[0].get());
  // The map is keyed by the name a renderer's copy carries, suffixes included, so the bare asset
  // name in the next check finds nothing.
  EXPECT_EQ(ShadingManager::findMaterial("Wall(Clone) (Instance)", manager->groups[0].toonMaterialMap), toon[0].get());
  EXPECT_EQ(ShadingManager::findMaterial("Wall", manager->groups[0].toonMaterialMap), nullptr);
}

}  // namespace
}  // namespace vandoly
