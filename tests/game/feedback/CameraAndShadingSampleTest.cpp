// Plays the sample scene content/scenes/CameraAndShading through the real
// input path: a wide shot framed at start, the HUD's shading button, then the
// close-up preset's button.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/ShadingManager.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// One long test loads the sample scene, hands its level to the shading manager and lets an input
// script press the two buttons. Shader names show the switch of shading, and viewport positions
// show what the camera frames. The helpers search below the level root, so the test must find that
// root before it calls them.
class CameraAndShadingSampleTest : public engine::testing::WorldTest {
 protected:
  CameraAndShadingSampleTest() {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    // The shading variant is stored before the scene loads, so the manager finds it at its start.
    // The store is in memory, so nothing is left on disk.
    engine::Preferences::setInt("abToonShader", 1);
  }
  ~CameraAndShadingSampleTest() override { engine::Preferences::close(); }

  engine::SceneObject& find(const char* path) {
    engine::Transform* found = level->transform().find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->object();
  }
  // A viewport position runs from 0 to 1 across the screen. The depth must be tested as well,
  // since a point behind the camera can also project into that range. Only the object's origin is
  // checked, not its whole extent.
  bool inView(const char* path) {
    const engine::Vec3 v = engine::Camera::main()->worldToViewportPoint(find(path).transform().position());
    return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f;
  }
  // The result is the name of the first material's shader, which is what the button changes.
  std::string materialOf(const char* path) {
    const auto& materials = find(path).getComponent<engine::MeshRenderer>()->sharedMaterials();
    return materials[0]->shader()->name;
  }

  engine::SceneObject* level = nullptr;
};

TEST_F(CameraAndShadingSampleTest, TheWideShotFramesBothThenTheButtonsSwitchShadingAndCloseIn) {
  ASSERT_TRUE(engine::SceneLoader::loadScene("CameraAndShading"));
  stepFrames(1);
  for (engine::SceneObject* root : engine::activeSceneRoots())
    if (root->name() == "Level") level = root;
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(ShadingManager::Instance);
  ShadingManager::Instance->handleLevelLoaded(*level);  // as the level flow does for each level
  EXPECT_EQ(materialOf("Hero"), "Toon");

  CameraMultiTarget* rig = engine::Camera::main()->object().getComponent<CameraMultiTarget>();
  ASSERT_EQ(rig->GetTargets().size(), 2u);
  EXPECT_TRUE(inView("Hero"));  // aligned at once on start
  EXPECT_TRUE(inView("Friend"));

  // One script holds both presses. The three frames below reach the shading button, and the thirty
  // after them reach the close-up, which leaves a single target.
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/CameraAndShading.txt"));
  stepFrames(3);
  EXPECT_EQ(materialOf("Hero"), "Standard");
  EXPECT_EQ(materialOf("Friend"), "Standard");

  stepFrames(30);
  ASSERT_EQ(rig->GetTargets().size(), 1u);
  stepSeconds(6.0f);  // from rest every tick, the rig closes in slowly
  EXPECT_FLOAT_EQ(rig->Yaw, -15.0f);
  EXPECT_FLOAT_EQ(rig->FieldOfView, 0.0f);  // a timed transition leaves it
  // The preset is expected to centre the hero, so both coordinates must come within 0.02 of 0.5,
  // the middle of the screen.
  const engine::Vec3 hero = engine::Camera::main()->worldToViewportPoint(find("Hero").transform().position());
  EXPECT_NEAR(hero.x, 0.5f, 0.02f);
  EXPECT_NEAR(hero.y, 0.5f, 0.02f);
  EXPECT_FALSE(log.contains("Error updating CameraMultiTarget"));
}

}  // namespace
}  // namespace vandoly
