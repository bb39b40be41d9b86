/*
 * Checks a gate against the level index of the static game manager, closed at 5 and open at 6 when
 * 6 is required. Components are made dormant, configured, and only then activated.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "game/flow/GameManager.h"
#include "game/sidegames/LevelGate.h"
#include "tests/support/WorldTest.h"

namespace vandoly::IdleArcade {
namespace {

class LevelGateTest : public engine::testing::WorldTest {
 protected:
  // `Instance` is static and points into this test's world, so it must be cleared before a later
  // test reads it.
  ~LevelGateTest() override { GameManager::Instance = nullptr; }
};

TEST_F(LevelGateTest, OpensAtTheRequiredLevelAndThenRemovesItself) {
  LevelGate& gate = dormant<LevelGate>("Gate");
  gate.requiredLevelIndex = 6;
  EXPECT_FALSE(gate.canPass());  // no game manager

  GameManager& game = dormant<GameManager>("Game");
  GameManager::Instance = &game;
  game.levelIndex = 5;
  EXPECT_FALSE(gate.canPass());
  game.levelIndex = 6;
  EXPECT_TRUE(gate.canPass());

  // The Ref can still be asked once the object is destroyed; `gate` could not.
  engine::Ref<engine::SceneObject> gateObject(&gate.object());
  activate(gate);
  stepFrames(2);
  EXPECT_TRUE(gateObject.isNull());
}

TEST_F(LevelGateTest, StaysWhileClosed) {
  GameManager& game = dormant<GameManager>("Game");
  GameManager::Instance = &game;
  game.levelIndex = 5;
  LevelGate& gate = dormant<LevelGate>("Gate");
  gate.requiredLevelIndex = 6;
  engine::Ref<engine::SceneObject> gateObject(&gate.object());
  activate(gate);
  stepFrames(2);
  EXPECT_FALSE(gateObject.isNull());
}

}  // namespace
}  // namespace vandoly::IdleArcade
