// Plays the sample scene content/scenes/LookSample through the real input
// path: one tap switches fog on, fades the house in and plays the crate's
// sequence (lift, a second's pause, grow), which then switches itself off;
// strobe and rainbow lamps run throughout and a trail follows the ball.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "game/feedback/StrobeLightEffect.h"
#include "game/feedback/TrailRendererWithVelocity.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Color;
using engine::Vec3;

class LookSampleTest : public engine::testing::WorldTest {
 protected:
  LookSampleTest() { engine::Screen::reset(); }

  // A root by name, or an object below one ("Root/Child").
  engine::SceneObject& find(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (engine::SceneObject* root : engine::activeSceneRoots()) {
      if (root->name() != rootName) continue;
      if (slash == std::string::npos) return *root;
      if (engine::Transform* found = root->transform().find(path.substr(slash + 1))) return found->object();
    }
    ADD_FAILURE() << "no " << path;
    return *engine::activeSceneRoots().front();
  }
};

TEST_F(LookSampleTest, ATapBringsFogTheHouseAndTheCratesSequenceWhileLampsAndTheTrailRun) {
  ASSERT_TRUE(engine::SceneLoader::loadScene("LookSample"));
  stepFrames(1);
  engine::Transform& crate = find("Crate").transform();
  engine::SceneObject& look = find("Look");
  EXPECT_FALSE(look.activeSelf());
  EXPECT_FALSE(engine::RenderSettings::fog());

  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/LookSample.txt"));
  stepFrames(7);  // the tap's down and up
  ASSERT_TRUE(look.activeSelf());
  engine::SceneObject& show = find("Look/Show");
  EXPECT_TRUE(engine::RenderSettings::fog());
  EXPECT_EQ(engine::RenderSettings::fogColor(), Color(0xD9 / 255.0f, 0xB3 / 255.0f, 0x8C / 255.0f, 1.0f));
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity(), 0.15f);
  engine::Material* house = find("Look/House").getComponent<engine::MeshRenderer>()->material();
  EXPECT_EQ(house->renderQueue(), 3000) << "fading";
  EXPECT_LT(house->color().a, 0.1f);

  // The sequence, from the frame of the tap: lift over 1 s, pause 1 s, grow over 1 s.
  const struct {
    float at;
    float y;
    float scale;
  } steps[] = {{0.5f, 1.0f, 1.0f}, {1.5f, 2.0f, 1.0f}, {1.9f, 2.0f, 1.0f}, {2.5f, 2.0f, 1.75f}};
  float elapsed = 1.0f / 60.0f;  // the frame of the tap's up
  for (const auto& s : steps) {
    stepSeconds(s.at - elapsed);
    elapsed = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(crate.position().y, s.y, 0.04f);
    EXPECT_NEAR(crate.localScale().x, s.scale, 0.04f);
    EXPECT_TRUE(show.activeSelf());
  }
  stepSeconds(0.6f);
  EXPECT_VEC3_WITHIN(crate.position(), Vec3(2, 2, 4), 1e-4f);
  EXPECT_VEC3_WITHIN(crate.localScale(), Vec3(2.0f), 1e-4f);
  EXPECT_FALSE(show.activeSelf()) << "switched off at the sequence's end";

  EXPECT_FLOAT_EQ(house->color().a, 1.0f);
  EXPECT_EQ(house->renderQueue(), 2000) << "opaque again";
  EXPECT_TRUE(engine::RenderSettings::fog());

  // The ball moved 6 units in 1.2 s (1/12 a frame): a point every other
  // frame. At rest, the points drift up half a unit a second, so the newest
  // leaves the ball by more than 0.1 every 13 frames and another is added.
  auto* trail = find("Ball").getComponent<TrailRendererWithVelocity>();
  EXPECT_EQ(trail->points.size(), 47u);  // the head, the first point, 36 on the way and 9 at rest
  EXPECT_EQ(find("Ball").getComponent<engine::LineRenderer>()->positionCount(), 47);
  EXPECT_VEC3_WITHIN(trail->points.front(), Vec3(3, -1, 3), 1e-4f);
  EXPECT_NEAR(trail->points.back().x, -3.0f, 1e-4f);
  EXPECT_GT(trail->points.back().y, 0.5f) << "the oldest point has drifted up";

  auto* strobe = find("Strobe lamp").getComponent<StrobeLightEffect>();
  EXPECT_GE(strobe->outSeconds(), 0.5f);
  EXPECT_LT(strobe->outSeconds(), 0.75f);
  EXPECT_NE(find("Rainbow lamp").getComponent<engine::MeshRenderer>()->material()->getColor("_EmissionColor"),
            Color::black);
  EXPECT_TRUE(log.texts().empty()) << log.texts().front();
}

}  // namespace
}  // namespace vandoly
