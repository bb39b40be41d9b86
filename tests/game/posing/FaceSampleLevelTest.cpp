// The face sample level from its content file, played from an input script
// through the level's touch source: the saved start face puts the mouth
// handle on the sad side; the finger drags it right to the authored smile
// and lifts, the handle's circle autocompletes it onto the authored face
// (the blink included), and the blend-shape cut scene completes the level.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/AnalyticsServiceHelper.h"
#include "game/flow/GameManager.h"
#include "game/posing/BlendShapeGuidePoint.h"
#include "game/posing/TouchPlane.h"
#include "game/timeline/BlendShapeCutScene.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

// Loads the shipped level and UI templates instead of building a scene by hand, so a renamed
// object or a changed weight in the content shows up here.
class FaceSampleLevel : public testing::StickFigureScene {
 protected:
  FaceSampleLevel() {
    engine::Screen::reset();
    // Preferences live in memory, so no stored progress or settings from outside can influence the
    // run.
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    cameraObject.addComponent<engine::Camera>();
    auto& managerObject = makeObject("GameManager");
    managerObject.addComponent<AnalyticsServiceHelper>();
    manager = managerObject.addComponent<GameManager>();
    engine::instantiate(loadTemplate("UI/GameplayUI"));
    // The level comes after the camera, the manager and the gameplay UI, so these are in the scene
    // when it is created. One frame runs before its parts are looked up.
    level = engine::instantiate(loadTemplate("Levels/FaceSampleLevel"))->getComponent<StepRunnerLevel>();
    stepFrames(1);
    face = part<engine::SkinnedMeshRenderer>("Head/Face");
    handle = part<BlendShapeGuidePoint>("Shape/Face Plane/Mouth Handle");
    shape = part<BlendShapeCutScene>("Shape");
  }
  // The instance pointer is static and outlives the fixture. Without the reset, the next test
  // would start with a pointer to a manager of a world that is gone.
  ~FaceSampleLevel() override { GameManager::Instance = nullptr; }

  template <typename T>
  T* part(const std::string& path) const {
    // The path is relative to the level's root and must exist there, since the result of the
    // search is used at once.
    return level->transform().find(path)->object().getComponent<T>();
  }
  template <typename Done>
  bool stepUntil(Done done, int limit) {
    // Tests the condition before stepping, so one that already holds costs no frame. The check
    // after the loop still counts a condition that came true on the last allowed frame.
    for (int n = 0; n < limit && !done(); ++n) stepFrames(1);
    return done();
  }
  float weight(const char* name) const { return face->getBlendShapeWeight(name); }

  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
  engine::SkinnedMeshRenderer* face = nullptr;
  BlendShapeGuidePoint* handle = nullptr;
  BlendShapeCutScene* shape = nullptr;
};

TEST_F(FaceSampleLevel, TheStartFaceIsRestoredAndTheHandleStandsOnItsSadSide) {
  stepFrames(10);
  EXPECT_NEAR(weight("Sad"), 40.0f, 1e-3f);
  EXPECT_NEAR(weight("Smile"), 0.0f, 1e-3f);
  EXPECT_NEAR(weight("Blink"), 0.0f, 1e-3f);
  // The restored Sad weight of 40 puts the handle 0.4 to the negative side. The target of 0.8
  // matches the authored smile of 80.
  EXPECT_VEC3_NEAR(handle->controlPoint->position(), engine::Vec3(-0.4f, -1.0f, -0.5f));
  EXPECT_VEC3_NEAR(handle->targetLocalPosition, engine::Vec3(0.8f, 0.0f, 0.0f));
  EXPECT_NEAR(handle->getProgress(), 1.0f, 1e-4f) << "the whole way to the authored smile is left";
  EXPECT_TRUE(handle->allowGreenCircleHints) << "the cut scene measures blend-shape progress";
}

TEST_F(FaceSampleLevel, TheDragToTheSmileAutocompletesTheFaceAndCompletesTheLevel) {
  // Opened before the frames and the script run, so the last check covers the restore, the drag
  // and the autocompletion.
  engine::LogCapture log;
  stepFrames(10);
  // Started after the ten frames in which the start face is restored, so the drag begins from the
  // sad side.
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/FaceSample.txt"));
  stepFrames(18);
  EXPECT_TRUE(handle->isTouchDown);
  // Crossing the middle of the line swaps the shapes: Sad has dropped to zero while Smile grows.
  // The finger is still down at this frame, so the smile is only partly there.
  EXPECT_GT(weight("Smile"), 60.0f) << "the drag shapes the mouth as it goes";
  EXPECT_NEAR(weight("Sad"), 0.0f, 1e-3f);
  EXPECT_FALSE(shape->advanced) << "held until the finger lifts";

  // The two waits check the order of events: first the handle completes after the finger lifts,
  // then the cut scene advances. If one fails, it tells which stage got stuck.
  ASSERT_TRUE(stepUntil([&] { return handle->autocompleted; }, 10));
  ASSERT_TRUE(stepUntil([&] { return shape->advanced; }, 10));
  EXPECT_TRUE(shape->levelCompletionTriggered) << "it finished by its own progress";
  // Gives the face time to reach the authored weights before they are compared. The blink has no
  // part in the drag, so its 50 must come from the autocompletion.
  stepFrames(60);
  EXPECT_NEAR(weight("Smile"), 80.0f, 0.5f) << "snapped onto the authored face";
  EXPECT_NEAR(weight("Blink"), 50.0f, 0.5f) << "the blink counts for the autocompletion";
  EXPECT_FALSE(handle->touchPlane->enabled()) << "autocompletion is one-way";
  // The level finishes some time after the cut scene has advanced, so this wait has a larger frame
  // limit than the earlier ones.
  ASSERT_TRUE(stepUntil([&] { return level->finished; }, 120));
  EXPECT_FALSE(log.contains("Unable to find blend shape"));
}

}  // namespace
}  // namespace vandoly
