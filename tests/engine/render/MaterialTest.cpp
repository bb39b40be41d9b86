/*
 * Checks how renderers share and copy materials, and how a material stores its values over those
 * of its shader. Assigning a material only refers to it; reading it through material() or
 * materials() replaces it in its slot with a copy belonging to that renderer, while
 * sharedMaterial() looks without copying. The order of reads and writes therefore decides which
 * object a later change reaches. The remaining tests work on materials alone: defaults, missing
 * properties, shader changes, render queue and property copying.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class MaterialTest : public testing::WorldTest {
 protected:
  MaterialTest() : toon(&Shader::standard(), "Toon"), glass(&Shader::standard(), "Glass") {}

  // Nothing is copied here: the slots point at the caller's materials until a test first reads
  // them through material() or materials().
  MeshRenderer& makeRenderer(const std::string& name, std::vector<Ref<Material>> materials) {
    auto* renderer = makeObject(name).addComponent<MeshRenderer>();
    renderer->setSharedMaterials(std::move(materials));
    return *renderer;
  }

  Material toon;
  Material glass;
};

TEST_F(MaterialTest, ReadingMaterialsHandsOutNamedCopiesOnce) {
  MeshRenderer& renderer = makeRenderer("Body", {&toon, &glass});
  std::vector<Material*> first = renderer.materials();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->name, "Toon (Instance)");
  EXPECT_EQ(first[1]->name, "Glass (Instance)");
  EXPECT_NE(first[0], &toon);
  // The copies are now the renderer's own: no second copy, no second suffix.
  EXPECT_EQ(renderer.materials(), first);
  // The copy has taken the slot itself, so even the shared accessor now returns it and no longer
  // &toon.
  EXPECT_EQ(renderer.sharedMaterial(), first[0]);
  EXPECT_EQ(renderer.material(), first[0]);
}

TEST_F(MaterialTest, OwnCopiesLeaveTheSharedMaterialAndOtherRenderersAlone) {
  MeshRenderer& a = makeRenderer("A", {&toon});
  MeshRenderer& b = makeRenderer("B", {&toon});
  // The read makes A's copy and the colour goes to that copy. Writing through sharedMaterial() at
  // this point would have changed toon, and with it B.
  a.material()->setColor(Color::red);
  EXPECT_EQ(toon.color(), Color::white);
  EXPECT_EQ(b.sharedMaterial(), &toon);
  EXPECT_NE(b.material(), a.material());
  EXPECT_EQ(b.material()->color(), Color::white);
}

TEST_F(MaterialTest, AssignedMaterialsAreCopiedAgainOnTheNextRead) {
  MeshRenderer& renderer = makeRenderer("Body", {&toon, &glass});
  std::vector<Material*> copies = renderer.materials();
  // Swap slot 0 to a shared material, keep the copy in slot 1 (as the
  // shading swap does).
  renderer.setMaterials({&glass, copies[1]});
  std::vector<Material*> again = renderer.materials();
  EXPECT_EQ(again[0]->name, "Glass (Instance)");
  EXPECT_NE(again[0], &glass);
  EXPECT_EQ(again[1], copies[1]);
  // The earlier copy stays alive for whoever still holds it.
  EXPECT_EQ(copies[0]->name, "Toon (Instance)");
}

TEST_F(MaterialTest, InstantiatedMaterialsAreClones) {
  std::unique_ptr<Material> clone = Material::instantiate(toon);
  EXPECT_EQ(clone->name, "Toon(Clone)");
  MeshRenderer& renderer = makeRenderer("Body", {clone.get()});
  // The suffix is appended to whatever name the source has, so a clone carries both endings.
  EXPECT_EQ(renderer.material()->name, "Toon(Clone) (Instance)");
  auto* skinned = makeObject("Skin").addComponent<SkinnedMeshRenderer>();
  skinned->setMaterial(&toon);
  EXPECT_EQ(skinned->materials().at(0)->name, "Toon (Instance)");
}

TEST_F(MaterialTest, AnInstantiatedRendererHasCopiesOfItsOwn) {
  MeshRenderer& original = makeRenderer("Body", {&toon, &glass});
  original.material()->setColor(Color::red);  // slot 0 is now the original's own copy
  // Cloning the object duplicates the materials the renderer owns, with their current values, and
  // passes on plain references for the others. Here slot 0 is duplicated in red and slot 1 still
  // points at glass.
  SceneObject* clone = instantiate(original.object());
  auto* copied = clone->getComponent<MeshRenderer>();
  EXPECT_NE(copied->sharedMaterial(), original.sharedMaterial());
  EXPECT_EQ(copied->sharedMaterial()->name, "Toon (Instance)");
  EXPECT_EQ(copied->sharedMaterial()->color(), Color::red);
  EXPECT_EQ(copied->sharedMaterials()[1].get(), &glass);  // shared ones stay shared
  // Already its own: no second suffix.
  EXPECT_EQ(copied->material()->name, "Toon (Instance)");
  // The original is destroyed first to show that the clone's material does not depend on its
  // owner: a borrowed pointer would dangle here.
  destroyImmediate(&original.object());
  ASSERT_NE(copied->sharedMaterial(), nullptr);
  EXPECT_EQ(copied->material()->color(), Color::red);
}

TEST_F(MaterialTest, EmptySlotsAndNoMaterials) {
  MeshRenderer& none = makeRenderer("None", {});
  EXPECT_EQ(none.material(), nullptr);
  EXPECT_TRUE(none.materials().empty());
  MeshRenderer& gap = makeRenderer("Gap", {nullptr, &toon});
  // An empty slot stays null and keeps its place, so indices still match the slots that were
  // assigned.
  std::vector<Material*> copies = gap.materials();
  EXPECT_EQ(copies[0], nullptr);
  EXPECT_EQ(copies[1]->name, "Toon (Instance)");
}

TEST_F(MaterialTest, PropertiesFallBackToTheShaderDefaults) {
  Material m;
  EXPECT_EQ(m.shaderName(), "Standard");
  EXPECT_EQ(m.color(), Color::white);
  EXPECT_EQ(m.getColor("_EmissionColor"), Color::black);
  EXPECT_EQ(m.getInt("_ZWrite"), 1);
  // Whole numbers and floats are read from the same property: 5 set as an int comes back as 5.0
  // from getFloat.
  m.setInt("_SrcBlend", 5);
  EXPECT_EQ(m.getInt("_SrcBlend"), 5);
  EXPECT_FLOAT_EQ(m.getFloat("_SrcBlend"), 5.0f);
  m.setFloat("_Glossiness", 0.25f);
  EXPECT_FLOAT_EQ(m.getFloat("_Glossiness"), 0.25f);
  EXPECT_TRUE(m.hasProperty("_MainTex"));
  EXPECT_FALSE(m.hasProperty("_RimGlow"));
}

TEST_F(MaterialTest, MissingPropertiesAreLoggedOnceAndIgnored) {
  Material m(&Shader::standard(), "Wall");
  m.setColor("_NoSuchColour", Color::red);
  // The repeated write is deliberate, since the log must hold one message for this property and
  // not two.
  m.setColor("_NoSuchColour", Color::red);
  EXPECT_EQ(m.getColor("_NoSuchColour"), Color::clear);
  EXPECT_EQ(log.count("Material \"Wall\": shader \"Standard\" has no colour property \"_NoSuchColour\""), 1);
  EXPECT_FALSE(m.hasProperty("_NoSuchColour"));
  m.setFloat("_NoSuchNumber", 3.0f);
  // Reading a missing number gives 0, as reading a missing colour gives clear. The refused write
  // leaves no value behind.
  EXPECT_EQ(m.getFloat("_NoSuchNumber"), 0.0f);
  EXPECT_TRUE(log.contains("has no number property \"_NoSuchNumber\""));
}

TEST_F(MaterialTest, ShadersByNameAndUnknownNames) {
  auto toonShader = std::make_unique<Shader>();
  toonShader->name = "Custom/ToonTest";
  toonShader->renderQueue = 2450;
  toonShader->colors.set("_RimColor", Color::blue);
  // The registry takes ownership, so the test goes on with the returned reference; the unique_ptr
  // is empty after the move.
  Shader& added = Shader::add(std::move(toonShader));
  EXPECT_EQ(Shader::find("Custom/ToonTest"), &added);

  Material m;
  // Set before the shader changes, so that the check further down can show the value surviving the
  // switch.
  m.setColor(Color::green);
  m.setShaderByName("Custom/ToonTest");
  EXPECT_EQ(m.shader(), &added);
  EXPECT_EQ(m.getColor("_RimColor"), Color::blue);
  // Values set under the old shader stay with the material.
  EXPECT_EQ(m.color(), Color::green);
  EXPECT_EQ(m.renderQueue(), 2450);

  // An unknown name is logged and the current shader stays in place, so the material is not left
  // without one.
  m.setShaderByName("Custom/Missing");
  EXPECT_EQ(m.shader(), &added);
  EXPECT_TRUE(log.contains("Shader \"Custom/Missing\" not found"));
}

TEST_F(MaterialTest, RenderQueueMinusOneMeansTheShaders) {
  Material m;
  EXPECT_EQ(m.renderQueue(), 2000);
  m.setRenderQueue(3000);
  EXPECT_EQ(m.renderQueue(), 3000);
  // -1 removes the material's own queue, and the shader's 2000 shows through again. Larger values
  // are clamped: 9000 reads back as 5000.
  m.setRenderQueue(-1);
  EXPECT_EQ(m.renderQueue(), 2000);
  m.setRenderQueue(9000);
  EXPECT_EQ(m.renderQueue(), 5000);
}

TEST_F(MaterialTest, KeywordsTextureTransformsAndCopiedProperties) {
  Texture2D bricks(2, 2);
  Material source(&Shader::standard(), "Source");
  source.enableKeyword("_ALPHABLEND_ON");
  // Enabling a keyword twice stores it once, and a disabled one is removed, so a single entry is
  // left to copy.
  source.enableKeyword("_ALPHABLEND_ON");
  source.enableKeyword("_EMISSION");
  source.disableKeyword("_EMISSION");
  source.setMainTexture(&bricks);
  source.setMainTextureOffset({0.5f, 0.25f});
  source.setMainTextureScale({2, 3});
  source.setRenderQueue(3002);
  source.setColor(Color::yellow);

  Material target(&Shader::standard(), "Target");
  // Keywords, texture, offset, scale, queue and colour are taken over, but the target keeps its
  // own name. The texture is passed on by pointer, so both materials refer to the same bricks.
  target.copyPropertiesFromMaterial(source);
  EXPECT_EQ(target.name, "Target");
  EXPECT_EQ(target.shaderKeywords(), (std::vector<std::string>{"_ALPHABLEND_ON"}));
  EXPECT_EQ(target.mainTexture(), &bricks);
  EXPECT_EQ(target.mainTextureOffset(), (Vec2{0.5f, 0.25f}));
  EXPECT_EQ(target.mainTextureScale(), (Vec2{2, 3}));
  EXPECT_EQ(target.renderQueue(), 3002);
  EXPECT_EQ(target.color(), Color::yellow);
  // A copy, not a link.
  source.setColor(Color::red);
  EXPECT_EQ(target.color(), Color::yellow);
}

}  // namespace
}  // namespace engine
