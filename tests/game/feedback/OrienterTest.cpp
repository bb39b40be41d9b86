// The components that turn or place objects relative to the main camera, the
// camera's look at an object and the copy of the scene's camera.
#include <gtest/gtest.h>

#include "engine/core/SceneHost.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/feedback/CameraKeepLookingAtObject.h"
#include "game/feedback/CrossFadeOrientation.h"
#include "game/feedback/FaceCamera.h"
#include "game/feedback/KeepLightFacingAwayFromCamera.h"
#include "game/feedback/OrientInFrontOfCamera.h"
#include "game/feedback/OrientToCamera.h"
#include "game/feedback/OrientToFaceObjects.h"
#include "game/feedback/SyncTransformWithCamera.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;
namespace m = engine::math;

// Exercises components that turn or place a transform relative to the camera, the rig or other
// objects. A test sets a component's public fields while its object is inactive, activates the
// object, steps frames where the work waits for one, and compares the pose with an expected one.
// The camera and the rig come from the base fixture and are shared with the components, so moving
// the camera or changing the rig inside a test feeds into the next step.
class Orienters : public testing::CameraRigTest {
 protected:
  Orienters() {
    // Paused so that the rig does not drive the camera away from the pose set below; the one test
    // that needs it running switches it back on.
    rig->paused = true;
    // New objects stand at the origin, so from them the camera is 10 up and 10 back: the direction
    // to it is (0, 0.707, -0.707), at 45 degrees above the horizon.
    cameraObject->transform().setPosition({0, 10, -10});
    cameraObject->transform().setRotation(m::fromEuler(45, 0, 0));
  }
  // The object is switched off before the component is added, so the caller can fill the fields
  // first and the component sees them when it is activated. Activating the object is left to the
  // caller.
  template <typename T>
  T& inactiveComponent(const char* name) {
    engine::SceneObject& o = makeObject(name);
    o.setActive(false);
    return *o.addComponent<T>();
  }
  Vec3 towardCamera(const engine::Transform& t) const { return m::normalized(cameraPosition() - t.position()); }
};

TEST_F(Orienters, FaceCameraLooksAtTheCameraKeepingItsIgnoredAxes) {
  struct Case {
    const char* name;
    FlagsVector3 ignored;
    Vec3 expectedForward;
  };
  const Vec3 straight = m::normalized(Vec3(0, 10, -10));
  const Case cases[] = {
      {"all axes", {}, straight},
      {"only about the vertical", {true, false, true}, Vec3(0, 0, -1)},
  };
  // Every case makes a new object at the origin, so no rotation carries over from the case before.
  for (const Case& c : cases) {
    auto& face = inactiveComponent<FaceCamera>(c.name);
    face.ignoredAxis = c.ignored;
    face.object().setActive(true);
    stepFrames(1);
    EXPECT_VEC3_WITHIN(face.transform().forward(), c.expectedForward, 1e-4f) << c.name;
  }
}

// With `continuous` set the component turns again on later frames, but a renderer given to it acts
// as a gate.
TEST_F(Orienters, AContinuousBillboardTurnsOnlyWhileItsRendererIsSeen) {
  auto& face = inactiveComponent<FaceCamera>("Sign");
  face.continuous = true;
  auto* renderer = face.object().addComponent<engine::MeshRenderer>();
  face.optionalRenderer = renderer;
  face.object().setActive(true);
  stepFrames(1);
  // The rotation from the frame with the renderer enabled is the reference; the camera then moves,
  // so any further turn would show.
  const engine::Quat first = face.transform().rotation();
  cameraObject->transform().setPosition({10, 0, 0});
  renderer->enabled = false;  // not drawn: not visible
  stepFrames(2);
  EXPECT_ROT_NEAR(face.transform().rotation(), first);
  // Without a renderer there is no gate, so the next frame turns the sign towards the camera's new
  // place at (10, 0, 0).
  face.optionalRenderer = nullptr;
  stepFrames(1);
  EXPECT_VEC3_WITHIN(face.transform().forward(), Vec3(1, 0, 0), 1e-4f);
}

// Three components write to the same `held` transform in turn, and the checks after each
// activation depend on that order.
TEST_F(Orienters, ObjectsTakeTheirPlaceBeforeOrFacingTheCamera) {
  engine::SceneObject& held = makeObject("Held");
  auto& orient = inactiveComponent<OrientToCamera>("Orient");
  orient.target = &held.transform();
  orient.offsetEulers = {0, 180, 0};
  orient.object().setActive(true);
  // No frame is stepped here: the rotation is written on activation. The offset stands on the
  // right of the product, so it turns about the camera's own axes, not the world's.
  EXPECT_ROT_NEAR(held.transform().rotation(), m::fromEuler(45, 0, 0) * m::fromEuler(0, 180, 0));

  auto& front = inactiveComponent<OrientInFrontOfCamera>("Front");
  front.target = &held.transform();
  front.object().setActive(true);
  EXPECT_VEC3_NEAR(held.transform().position(),
                   Vec3(0));  // not before the frame's end
  stepFrames(1);
  const engine::Transform& view = cameraObject->transform();
  // The distance of 5 is the component's default, as the test sets none.
  EXPECT_VEC3_WITHIN(held.transform().position(), view.position() + view.forward() * 5.0f, 1e-4f);
  // The expected turn is built from the camera's right alone. A pitch leaves that vector
  // unchanged, so the camera's 45 degrees do not reach the object.
  EXPECT_ROT_NEAR(held.transform().rotation(), m::lookRotation(view.right()) * m::fromEuler(0, -90, 0));

  engine::SceneObject& source = target("Source", {0, 0, 0});
  engine::SceneObject& goal = target("Goal", {0, 0, 10});
  auto& faceObjects = inactiveComponent<OrientToFaceObjects>("FaceObjects");
  faceObjects.targetToOrient = &held.transform();
  faceObjects.sourceObject = &source.transform();
  faceObjects.targetObject = &goal.transform();
  faceObjects.object().setActive(true);
  stepFrames(1);
  // Halfway between the source at z 0 and the goal at z 10, looking from the source to the goal.
  // The two earlier components are still active, yet they do not write over this pose.
  EXPECT_VEC3_WITHIN(held.transform().position(), Vec3(0, 0, 5), 1e-4f);
  EXPECT_VEC3_WITHIN(held.transform().forward(), Vec3(0, 0, 1), 1e-4f);
}

TEST_F(Orienters, CrossFadeBlendsBetweenItsTwoChildPoses) {
  engine::SceneObject& holder = makeObject("Fade");
  holder.setActive(false);
  // Moves the holder away from the origin so that local and world positions differ and a mix-up of
  // the two would show.
  holder.transform().setPosition({100, 0, 0});
  makeObject("FromOrientation", &holder);
  engine::SceneObject& toPose = makeObject("ToOrientation", &holder);
  engine::SceneObject& moved = makeObject("Moved", &holder);
  toPose.transform().setLocalPosition({2, 0, 0});
  toPose.transform().setLocalRotation(m::fromEuler(0, 90, 0));
  auto* fade = holder.addComponent<CrossFadeOrientation>();
  // The component is handed just the transform to move; its two poses come from the children of
  // its own object, so they are made before it is activated.
  fade->transformToOrient = &moved.transform();
  holder.setActive(true);
  struct Case {
    float time;
    Vec3 local;
    engine::Quat rotation;
  };
  // The pose is clamped to the range 0 to 1 while `time` keeps the raw value: 0.5 gives x 1 and 45
  // degrees, 1.5 gives the full pose at x 2, and -1 gives the first pose.
  for (const Case& c : {Case{0.5f, {1, 0, 0}, m::fromEuler(0, 45, 0)}, Case{1.5f, {2, 0, 0}, m::fromEuler(0, 90, 0)},
                        Case{-1.0f, {0, 0, 0}, m::fromEuler(0, 0, 0)}}) {
    fade->setTime(c.time);
    EXPECT_FLOAT_EQ(fade->time, c.time);
    EXPECT_VEC3_NEAR(moved.transform().localPosition(), c.local);
    EXPECT_ROT_NEAR(moved.transform().localRotation(), c.rotation);
  }
  // In world space the end pose is 100 + 2 = 102. A local 2 written as a world position would give
  // 2, and a world 102 written as a local one would give 202.
  fade->orientLocalSpace = false;
  fade->setTime(1.0f);
  EXPECT_VEC3_NEAR(moved.transform().position(), Vec3(102, 0, 0));
}

TEST_F(Orienters, KeepLookingTakesTheCameraFromTheRigForItsDuration) {
  // The rig has to run here, so that it is its enabled state and not the fixture's pause that
  // hands the camera over.
  rig->paused = false;
  engine::SceneObject& focus = target("Focus", {10, 10, -10});
  auto& look = inactiveComponent<CameraKeepLookingAtObject>("Look");
  look.focusedObject = &focus.transform();
  look.speed = 5.0f;
  look.duration = 2.0f;
  // Kept apart from `look` because the component removes itself at the end, and the last check
  // must not go through a reference to it.
  engine::SceneObject& holder = look.object();
  holder.setActive(true);
  stepFrames(1);
  EXPECT_FALSE(rig->enabled());
  stepSeconds(1.5f);
  // The focus is at the camera's height and 10 to its right, so the camera ends up looking along
  // (1, 0, 0). The wide tolerance leaves room for a turn that approaches its goal gradually.
  EXPECT_VEC3_WITHIN(cameraObject->transform().forward(), Vec3(1, 0, 0), 1e-2f);
  EXPECT_FALSE(rig->enabled());
  // 1.5 and 0.6 seconds together pass the duration of 2, after which the rig is enabled again.
  stepSeconds(0.6f);
  EXPECT_TRUE(rig->enabled());
  EXPECT_EQ(holder.getComponent<CameraKeepLookingAtObject>(), nullptr);
}

TEST_F(Orienters, TheLightTurnsWithTheRigsYawKeepingItsTilt) {
  engine::SceneObject& sun = makeObject("Sun");
  sun.transform().setRotation(m::fromEuler(50, 0, 0));
  auto* light = sun.addComponent<engine::Light>();
  auto& keep = inactiveComponent<KeepLightFacingAwayFromCamera>("Keep");
  keep.light = light;
  keep.object().setActive(true);
  // Only the rig's value changes; the paused rig leaves the camera's own rotation alone. The light
  // therefore follows `Yaw`, going from (50, 0, 0) to (50, 120, 0).
  rig->Yaw = 120.0f;
  stepFrames(1);
  EXPECT_ROT_NEAR(sun.transform().rotation(), m::fromEuler(50, 120, 0));
}

TEST_F(Orienters, TheCameraCopyPrefersAMainRootCameraAndFallsBackLoudly) {
  engine::SceneObject& other = makeObject("Overlay Camera");
  other.addComponent<engine::Camera>();
  // Placed away from the main camera so that copying the wrong one gives a different position.
  other.transform().setPosition({7, 7, 7});
  engine::SceneObject& mirror = makeObject("Mirror");
  mirror.setActive(false);
  mirror.addComponent<SyncTransformWithCamera>();
  mirror.setActive(true);
  stepFrames(1);
  EXPECT_VEC3_NEAR(mirror.transform().position(), cameraPosition()) << "\"Main Camera\" wins over the first one";
  // Checked before the fallback is provoked below, since the later check looks for this same
  // message in the log.
  EXPECT_FALSE(log.contains("Main camera not found"));

  // Renaming takes away the match by name, which leaves the search among the root cameras.
  cameraObject->setName("Camera");
  EXPECT_EQ(SyncTransformWithCamera::findSceneCamera(), camera) << "the first root camera";

  engine::SceneObject& child = makeObject("Nested", &mirror);
  // Destroyed at once, so that this root camera is already gone when the nested component searches
  // on activation.
  engine::destroyImmediate(&other);
  engine::SceneObject& rigHolder = makeObject("Holder");
  // Under a parent the last camera is no longer a root, so both searches fail. The component then
  // logs its message and still ends up with this camera.
  cameraObject->transform().setParent(&rigHolder.transform());
  child.setActive(false);
  child.addComponent<SyncTransformWithCamera>();
  child.setActive(true);
  EXPECT_TRUE(log.contains("Main camera not found on scene, using fall back but fix it!"));
  stepFrames(1);
  EXPECT_VEC3_NEAR(child.transform().position(), cameraPosition());
}

}  // namespace
}  // namespace vandoly
