/*
 * Checks when a lifted finger is reported as a swipe. The fixture builds a camera, a level and a
 * plane with its guide point, then feeds the detector by writing the touch's start, end and time
 * into the input manager and calling its handler. A listener counts the reports. The tests vary
 * direction, length and duration, turn the report's switches off, and let a drop in the guide
 * point's progress take the place of a swipe.
 */
#include "game/posing/SwipeDetector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKLevel.h"
#include "game/posing/InputManager.h"
#include "game/posing/TouchPlane.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec2;
using engine::Vec3;

// A level with a camera looking along +z at a plane whose right axis is
// world +x, so screen right is the plane's right. The guide point's
// progress is the remaining distance of a transform the test moves.
class SwipeDetectorTest : public engine::testing::WorldTest {
 protected:
  SwipeDetectorTest() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    switches->swipeDetection.setEnabled(true);
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    cameraObject.addComponent<engine::Camera>();
    engine::SceneObject& levelObject = makeObject("Level");
    input = levelObject.addComponent<InputManager>();
    levelObject.addComponent<IKLevel>();
    engine::SceneObject& planeObject = makeObject("Plane", &levelObject);
    plane = planeObject.addComponent<TouchPlane>();
    point = planeObject.addComponent<IKGuidePoint>();
    detector = makeObject("Detector", &levelObject).addComponent<SwipeDetector>();
    detector->touchPlane = plane;
    detector->listeners.add([this] { ++swipes; });
    stepFrames(2);
  }

  // A lift after a touch from `from` to `to` that lasted `seconds`.
  void lift(Vec2 from, Vec2 to, float seconds) {
    input->startTouch = from;
    input->endTouch = to;
    // Dating the touch-down back by `seconds` gives the touch its length without stepping frames.
    // The three fields must be set before the handler runs, since it judges the touch by them.
    input->touchToggledTimestamp = engine::Time::time() - seconds;
    detector->handleTouchToggled(false);
  }
  // The guide point's progress reads `progress` from now on.
  void progressBecomes(float progress) {
    // The measure is built on first use, so tests that never call this add no progress to the
    // point. The transform stands one unit off when start() runs, which makes the distance left
    // read as a fraction: x = 0.7 gives 0.7.
    if (!measure) {
      measure = std::make_shared<IKProgressProvider::OrientationProgress>();
      measure->orientation = makeObject("Target").addComponent<IKBoneOrientation>();
      measured = &makeObject("Measured").transform();
      measured->setPosition(Vec3(1, 0, 0));
      measure->measureUsingTransform = measured;
      measure->start();
      point->orientationProgresses.push_back(measure);
    }
    measured->setPosition(Vec3(progress, 0, 0));
  }

  testing::DormantSwitches switches;
  InputManager* input = nullptr;
  TouchPlane* plane = nullptr;
  IKGuidePoint* point = nullptr;
  SwipeDetector* detector = nullptr;
  std::shared_ptr<IKProgressProvider::OrientationProgress> measure;
  engine::Transform* measured = nullptr;
  int swipes = 0;
};

TEST_F(SwipeDetectorTest, AQuickSwipeTowardThePlanesRightCounts) {
  ASSERT_EQ(detector->guidePoint.get(), point);
  const Vec2 start(500, 900);
  struct Case {
    const char* name;
    Vec2 to;
    float seconds;
    bool counted;
  };
  // Each rejected case breaks one condition and meets the rest. The steep one runs 60 px across
  // and 80 px along y, about 53 degrees over 100 px; the accepted slant runs 80 and 40, about 27
  // degrees.
  const std::vector<Case> cases = {
      {"100 px right in 0.3 s", {600, 900}, 0.3f, true},
      {"the same to the left", {400, 900}, 0.3f, false},
      {"too slow", {600, 900}, 0.6f, false},
      {"30 px is not enough", {530, 900}, 0.3f, false},
      {"steeper than 40 degrees", {560, 980}, 0.3f, false},
      {"within 40 degrees", {580, 940}, 0.3f, true},
  };
  for (const Case& c : cases) {
    swipes = 0;
    lift(start, c.to, c.seconds);
    EXPECT_EQ(swipes, c.counted ? 1 : 0) << c.name;
  }
}

TEST_F(SwipeDetectorTest, SwitchesAndTheMasterSettingGateTheReport) {
  detector->advanceOnSlightProgressChange = false;
  lift({500, 900}, {600, 900}, 0.3f);
  EXPECT_EQ(swipes, 0);
  detector->advanceOnSlightProgressChange = true;
  // The first flag is on again, so this time the switch alone holds the swipe back.
  switches->swipeDetection.setEnabled(false);
  lift({500, 900}, {600, 900}, 0.3f);
  EXPECT_EQ(swipes, 0);
}

TEST_F(SwipeDetectorTest, WithAutoAdvanceOnTouchUpAProgressDropCounts) {
  switches->autoAdvanceOnTouchUp.setEnabled(true);
  struct Case {
    float down, up;
    bool counted;
  };
  for (const Case& c : std::vector<Case>{{0.9f, 0.7f, true}, {0.9f, 0.8f, false}}) {
    swipes = 0;
    progressBecomes(c.down);
    detector->handleTouchToggled(true);
    progressBecomes(c.up);
    // A touch of 2 s that does not move cannot pass as a swipe, so a report here comes from the
    // progress: a drop of 0.2 counts, one of 0.1 does not.
    lift({500, 900}, {500, 900}, 2.0f);
    EXPECT_EQ(swipes, c.counted ? 1 : 0) << c.down << " to " << c.up;
  }
}

}  // namespace
}  // namespace vandoly
