/*
 * Checks that the effect manager registers itself as the shared instance and plays the player-died
 * effect by placing a copy of its template in the scene. The template is loaded from a small JSON
 * file written to a temporary content folder, so the name and pose of the copy can be compared
 * with known numbers.
 */
#include "game/feedback/EffectManager.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/SceneQuery.h"
#include "engine/math/Rotation.h"
#include "tests/support/Near.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

class EffectManagerTest : public engine::testing::WorldTest {
 protected:
  engine::testing::TempContentFolder content;
  EffectManager& effects = *makeObject("Effects").addComponent<EffectManager>();
};

TEST_F(EffectManagerTest, ThePlayerDiedEffectAppearsWhereItsTemplateStandsWithoutAParent) {
  EXPECT_EQ(EffectManager::Instance.get(), &effects);
  effects.playPlayerDiedEffect();  // no template yet: nothing
  // The count is taken just before playing, so that exactly one more root proves the copy has no
  // parent. The copy is then read as the last root.
  const size_t roots = engine::activeSceneRoots().size();

  content.write("Effects/PlayerDied.json",
                R"({"name": "PlayerDied", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]}})");
  effects.playerDiedEffect = engine::Resources::load<engine::SceneObject>("Effects/PlayerDied");
  ASSERT_TRUE(effects.playerDiedEffect);
  effects.playPlayerDiedEffect();
  const auto after = engine::activeSceneRoots();
  ASSERT_EQ(after.size(), roots + 1);
  const engine::SceneObject& effect = *after.back();
  EXPECT_EQ(effect.name(), "PlayerDied(Clone)");
  EXPECT_VEC3_NEAR(effect.transform().position(), engine::Vec3(1, 2, 3));
  EXPECT_SAME_ROTATION(effect.transform().rotation(), engine::math::fromEuler(0, 90, 0));
}

}  // namespace
}  // namespace vandoly
