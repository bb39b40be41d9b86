/*
 * Exercises blend shape weights, bone references and bounds of a skinned mesh renderer. The
 * fixture builds one triangle with three shapes and hands it to a renderer on an object named
 * "Head". The tests then write weights by index or by name and read them back, copy the whole
 * object, or move a root bone and look at the resulting world box.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class SkinnedMeshRendererTest : public testing::WorldTest {
 protected:
  SkinnedMeshRendererTest() : face("Face") {
    face.setVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
    face.setTriangles({0, 2, 1});
    const std::vector<Vec3> delta(3, Vec3(0, 0.1f, 0));
    // Shapes are numbered in the order they are added: Smile is 0, Blink 1 and JawOpen 2. The
    // tests mix names and indexes on the strength of this order.
    face.addBlendShapeFrame("Smile", 100, delta);
    face.addBlendShapeFrame("Blink", 100, delta);
    face.addBlendShapeFrame("JawOpen", 100, delta);
    renderer = makeObject("Head").addComponent<SkinnedMeshRenderer>();
    renderer->sharedMesh = &face;
  }

  Mesh face;
  SkinnedMeshRenderer* renderer;
};

TEST_F(SkinnedMeshRendererTest, WeightsByIndexAndByName) {
  EXPECT_EQ(renderer->blendShapeCount(), 3);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight(2), 0.0f);
  renderer->setBlendShapeWeight(1, 40.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Blink"), 40.0f);
  renderer->setBlendShapeWeight("JawOpen", 75.5f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight(2), 75.5f);
  EXPECT_EQ(renderer->blendShapeIndex("JawOpen"), 2);
}

TEST_F(SkinnedMeshRendererTest, WeightsStayWithinZeroToHundred) {
  const std::pair<float, float> cases[] = {{-5.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 100.0f}, {130.0f, 100.0f}};
  for (auto [given, kept] : cases) {
    renderer->setBlendShapeWeight(0, given);
    EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight(0), kept) << given;
  }
}

TEST_F(SkinnedMeshRendererTest, UnknownShapesAreLoggedOnceAndIgnored) {
  renderer->setBlendShapeWeight("Frown", 50.0f);
  // The name "Frown" is used three times, twice to write and once to read, yet the log must hold
  // one line for it.
  renderer->setBlendShapeWeight("Frown", 60.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight("Frown"), 0.0f);
  EXPECT_EQ(log.count("Skinned mesh \"Head\": no blend shape \"Frown\""), 1);
  // With three shapes, 3 is the first index past the end and -1 the last one before the start.
  renderer->setBlendShapeWeight(3, 50.0f);
  EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight(-1), 0.0f);
  EXPECT_TRUE(log.contains("blend shape index 3 is outside its 3 shapes"));
  EXPECT_TRUE(log.contains("blend shape index -1 is outside its 3 shapes"));
  // A rejected write must not land in a neighbouring shape either.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(renderer->getBlendShapeWeight(i), 0.0f);
}

TEST_F(SkinnedMeshRendererTest, WeightsAndBonesAreCopiedByInstantiation) {
  // The bone is a child of the renderer's object, so it is copied along with it. References into
  // the copied hierarchy must then point at the copy's own child, while the mesh, which lies
  // outside it, stays shared.
  SceneObject& bone = makeObject("Bone", &renderer->object());
  renderer->bones = {&bone.transform()};
  renderer->rootBone = &bone.transform();
  renderer->setBlendShapeWeight("Smile", 30.0f);
  SceneObject* copy = instantiate(renderer->object());
  auto* copied = copy->getComponent<SkinnedMeshRenderer>();
  EXPECT_FLOAT_EQ(copied->getBlendShapeWeight(0), 30.0f);
  EXPECT_EQ(copied->sharedMesh.get(), &face);
  ASSERT_EQ(copied->bones.size(), 1u);
  EXPECT_EQ(copied->bones[0].get(), copy->transform().child(0));
  EXPECT_EQ(copied->rootBone.get(), copy->transform().child(0));
}

TEST_F(SkinnedMeshRendererTest, BoundsFollowTheRootBone) {
  EXPECT_VEC3_NEAR(renderer->bounds().center, (Vec3{0, 0, 0}));
  SceneObject& hips = makeObject("Hips");
  hips.transform().setPosition({0, 1, 0});
  renderer->rootBone = &hips.transform();
  EXPECT_VEC3_NEAR(renderer->bounds().center, (Vec3{0, 1, 0}));
  renderer->setLocalBounds(Bounds(Vec3(0, 0.5f, 0), Vec3(4, 4, 4)));
  // The local centre (0, 0.5, 0) is moved by the root bone at (0, 1, 0) to (0, 1.5, 0); taking off
  // half the size, 2 on each axis, gives (-2, -0.5, -2).
  EXPECT_VEC3_NEAR(renderer->bounds().min(), (Vec3{-2, -0.5f, -2}));
}

}  // namespace
}  // namespace engine
