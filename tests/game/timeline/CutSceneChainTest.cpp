// A level's chain of cut scenes: each segment that activates becomes the
// level's current one; advancing hands over to the next segment, and a
// segment that is not on ignores the call.
#include <gtest/gtest.h>

#include "game/timeline/CutScene.h"
#include "game/timeline/StepRunnerLevel.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

class CutSceneChainTest : public engine::testing::WorldTest {
 protected:
  CutSceneChainTest() {
    engine::SceneObject& levelObject = makeObject("Level");
    levelObject.setActive(false);
    level = levelObject.addComponent<StepRunnerLevel>();
    first = segment("First", levelObject);
    second = segment("Second", levelObject);
    first->next = second;
    first->object().setActive(true);
    levelObject.setActive(true);
    stepFrames(1);
  }
  CutScene* segment(const char* name, engine::SceneObject& levelObject) {
    engine::SceneObject& o = makeObject(name, &levelObject);
    o.setActive(false);
    return o.addComponent<CutScene>();
  }

  StepRunnerLevel* level = nullptr;
  CutScene* first = nullptr;
  CutScene* second = nullptr;
};

TEST_F(CutSceneChainTest, TheActivatedSegmentIsTheLevelsCurrentOne) {
  EXPECT_EQ(level->currentCutScene.get(), first);
  second->advanceCutScene();
  EXPECT_EQ(level->currentCutScene.get(), first) << "an inactive segment does not advance";
  EXPECT_TRUE(first->object().activeSelf());

  first->advanceCutScene();
  EXPECT_FALSE(first->object().activeSelf());
  EXPECT_TRUE(second->object().activeSelf());
  EXPECT_EQ(level->currentCutScene.get(), second);
}

}  // namespace
}  // namespace vandoly
