// Render assets and components as content files give them.
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Vignette.h"
#include "engine/render/ColourBleed.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/Near.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Writes a small set of linked content files for each test: a shader, a texture, a material using
// both, a mesh and a post-processing profile. Tests load them by path without the extension and
// may add files of their own.
class ContentAssetsTest : public testing::WorldTest {
 protected:
  ContentAssetsTest() {
    // The material below gives no render queue and no _InnerColor, so the values it reports for
    // these must come from this shader.
    content.write("Shaders/Test/Rim.json", R"({"asset": "Shader", "fields": {
        "name": "Test/Rim", "renderQueue": 2450,
        "colors": {"_Color": [1, 1, 1, 1], "_InnerColor": "#FF000080"}, "floats": {"_RimGlow": 0.5},
        "textures": ["_MainTex"]}})");
    Texture2D skin(2, 2);
    // The texture is encoded by the engine itself, which gives the loader a real PNG without a
    // binary file beside the tests.
    const std::vector<std::uint8_t> png = skin.encodeToPNG();
    content.write("Textures/Skin.png", std::vector<unsigned char>(png.begin(), png.end()));
    content.write("Materials/Dog.json", R"({"asset": "Material", "fields": {
        "name": "Dog", "shader": "Test/Rim", "colors": {"_Color": [0, 1, 0]}, "floats": {"_RimGlow": 2},
        "textures": {"_MainTex": "asset:Textures/Skin"}, "mainTextureScale": [2, 2],
        "keywords": ["_EMISSION"]}})");
    // The sub-meshes come before the vertices on purpose. Indices can be checked only when the
    // whole mesh has been read, not as the fields arrive.
    content.write("Meshes/Tri.json", R"({"asset": "Mesh", "fields": {
        "name": "Tri", "subMeshes": [[0, 2, 1]], "vertices": [[0, 0, 0], [1, 0, 0], [0, 3, 0]],
        "blendShapes": [{"name": "Up", "frames": [{"weight": 100,
            "deltaVertices": [[0, 1, 0], [0, 1, 0], [0, 1, 0]]}]}]}})");
    content.write("Post/Retro.json", R"({"asset": "PostProcessProfile", "fields": {
        "name": "Retro", "settings": [{"type": "Vignette", "amount": 8}, {"type": "ColourBleed", "enabled": false}]}})");
  }

  // Returns the base type, so callers cast to the kind they expect and get null if the file
  // produced something else.
  Object* load(const std::string& path) { return world.system<ContentLibrary>().load(path); }

  testing::TempContentFolder content;
};

// Shows which value wins. The material's 2 replaces the shader's 0.5 for _RimGlow, while
// _InnerColor falls back to the shader's #FF000080, whose last byte 0x80 is an alpha of 128. The
// queue of 2450 is inherited too.
TEST_F(ContentAssetsTest, MaterialWithShaderByNameAndATexture) {
  auto* dog = dynamic_cast<Material*>(load("Materials/Dog"));
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->name, "Dog");
  EXPECT_EQ(dog->shaderName(), "Test/Rim");
  // The file gives three components, 0, 1 and 0. Equality with green means the missing alpha was
  // taken as 1.
  EXPECT_EQ(dog->color(), Color::green);
  EXPECT_FLOAT_EQ(dog->getFloat("_RimGlow"), 2.0f);
  EXPECT_EQ(dog->getColor("_InnerColor").toBytes(), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(dog->renderQueue(), 2450);
  ASSERT_NE(dog->mainTexture(), nullptr);
  EXPECT_EQ(dog->mainTexture()->width(), 2);
  EXPECT_EQ(dog->mainTextureScale(), (Vec2{2, 2}));
  EXPECT_TRUE(dog->isKeywordEnabled("_EMISSION"));
}

TEST_F(ContentAssetsTest, MeshArraysInAnyOrder) {
  auto* tri = dynamic_cast<Mesh*>(load("Meshes/Tri"));
  ASSERT_NE(tri, nullptr);
  EXPECT_FALSE(tri->validationError().has_value());
  EXPECT_VEC3_NEAR(tri->bounds().max(), (Vec3{1, 3, 0}));
  EXPECT_EQ(tri->getBlendShapeIndex("Up"), 0);

  // Three vertices allow the indices 0 to 2, so 5 is out of range. The mesh still loads, and the
  // fault goes to the log instead of being thrown.
  content.write("Meshes/Bad.json", R"({"asset": "Mesh", "fields": {
      "name": "Bad", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "subMeshes": [[0, 1, 5]]}})");
  auto* bad = dynamic_cast<Mesh*>(load("Meshes/Bad"));
  ASSERT_NE(bad, nullptr);
  EXPECT_TRUE(log.contains("Mesh \"Bad\": sub-mesh 0: index 5 is outside the 3 vertices"));
  bad->recalculateNormals();  // skips the bad triangle
  // There is one normal per vertex even though the mesh's single triangle was skipped.
  EXPECT_EQ(bad->normals().size(), 3u);
}

TEST_F(ContentAssetsTest, ProfileSettingsByKind) {
  auto* retro = dynamic_cast<PostProcessProfile*>(load("Post/Retro"));
  ASSERT_NE(retro, nullptr);
  ASSERT_NE(retro->tryGetSettings<Vignette>(), nullptr);
  EXPECT_FLOAT_EQ(retro->tryGetSettings<Vignette>()->amount, 8.0f);
  // The Vignette entry says nothing about being enabled and comes out on. ColourBleed is switched
  // off in the file, yet it still counts as one of the two settings.
  EXPECT_TRUE(retro->tryGetSettings<Vignette>()->enabled);
  EXPECT_FALSE(retro->tryGetSettings<ColourBleed>()->enabled);
  EXPECT_EQ(retro->settings.size(), 2u);
}

TEST_F(ContentAssetsTest, BrokenProfilesNameTheirFault) {
  // Each pair holds the settings array and a piece of the message it must cause: an unknown
  // effect, an unknown field, a duplicate effect and a missing type.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"type": "Blur"}])", "\"Blur\" is not a post-processing effect"},
      {R"([{"type": "Vignette", "strength": 1}])", "Vignette has no field \"strength\""},
      {R"([{"type": "Vignette"}, {"type": "Vignette"}])", "a second Vignette in one profile"},
      {R"([{"amount": 1}])", "an effect needs its \"type\""},
  };
  int n = 0;
  for (auto [settings, message] : cases) {
    // Every case gets a path of its own, from Post/Broken0 to Post/Broken3, so that no load can
    // meet the file of an earlier case.
    const std::string path = "Post/Broken" + std::to_string(n++);
    content.write(path + ".json", std::string(R"({"asset": "PostProcessProfile", "fields": {"settings": )") +
                                      settings + "}}");
    try {
      load(path);
      // Reached only when load() did not throw. It records the failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "no error for " << settings;
    } catch (const ContentError& e) {
      // Looks for the message as a part of the text, which leaves the loader free to put the file
      // or field around it.
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST_F(ContentAssetsTest, TemplateOfComponentsReferringToAssets) {
  content.write("Props/Kennel.json", R"({"name": "Kennel", "components": [
      {"type": "MeshFilter", "fields": {"mesh": "asset:Meshes/Tri"}},
      {"type": "MeshRenderer", "fields": {"materials": ["asset:Materials/Dog"]}},
      {"type": "PostProcessVolume", "fields": {"weight": 0.5, "profile": "asset:Post/Retro"}},
      {"type": "ParticleSystem", "fields": {"main": {"loop": false, "startColor": [1, 0, 0]},
                                            "emission": {"rateOverTime": 3}}},
      {"type": "Camera", "fields": {"fieldOfView": 40, "clearFlags": "SolidColor", "backgroundColor": "#336699",
                                    "cullingMask": 5}}]})");
  auto* root = dynamic_cast<SceneObject*>(load("Props/Kennel"));
  ASSERT_NE(root, nullptr);
  // The loaded object serves as a template; the checks below are made on a copy placed in the
  // world.
  SceneObject* kennel = instantiate(*root);
  auto* renderer = kennel->getComponent<MeshRenderer>();
  // Asking the renderer for its material gives an instance of its own, as the changed name shows,
  // and not the shared Dog asset.
  EXPECT_EQ(renderer->material()->name, "Dog (Instance)");
  EXPECT_VEC3_NEAR(renderer->bounds().max(), (Vec3{1, 3, 0}));
  auto* volume = kennel->getComponent<PostProcessVolume>();
  EXPECT_FLOAT_EQ(volume->weight, 0.5f);
  // The volume counts as applied with a weight of 0.5 and a profile that arrived through an asset
  // reference.
  EXPECT_TRUE(volume->isApplied());
  EXPECT_NE(volume->profile->tryGetSettings<Vignette>(), nullptr);
  auto* particles = kennel->getComponent<ParticleSystem>();
  EXPECT_FALSE(particles->main.loop);
  EXPECT_EQ(particles->main.startColor, Color::red);
  EXPECT_FLOAT_EQ(particles->emission.rateOverTime, 3.0f);
  auto* camera = kennel->getComponent<Camera>();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->backgroundColor.toBytes(), (Color32{0x33, 0x66, 0x99, 255}));
  // The number is a bit mask: 5 is binary 101, which selects layers 0 and 2.
  EXPECT_EQ(camera->cullingMask, LayerMask(5));
}

}  // namespace
}  // namespace engine
