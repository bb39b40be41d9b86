/*
 * Checks how a camera rig turns targets, angles and paddings into a camera pose, and how it moves
 * the camera there over frames. The tests set the rig's public fields, then read the wanted pose
 * from TargetPositionAndRotation, jump with alignCameraImmediately, or step frames and compare the
 * camera's transform with that pose. Tests that watch the motion set updateType first, because it
 * decides the phase in which the rig ticks; CameraProbe samples the camera inside a frame to tell
 * these phases apart. The camera starts unturned at the origin, so any other position means the
 * rig has moved it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneHost.h"
#include "engine/math/Rotation.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "game/feedback/CameraMultiTarget.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Quat;
using engine::Vec3;
using testing::CameraRigTest;

constexpr float kDegToRad = 0.017453292f;

// The camera's fieldOfView is the full vertical angle in degrees; the result is half the
// horizontal angle in radians. The aspect scales the tangent and not the angle: with 60 degrees
// and an aspect of 2, tan 30° = 0.577 becomes 1.155, which is about 49 degrees to each side, not
// 60.
float halfHorizontalFov(const engine::Camera& camera) {
  return std::atan(std::tan(camera.fieldOfView * kDegToRad * 0.5f) * camera.aspect());
}

// The two targets spread across the view, so the width binds the framing.
class RigFramingTest : public CameraRigTest {
 protected:
  RigFramingTest() {
    rig->Pitch = 20.0f;
    rig->Yaw = 30.0f;
    rotation = engine::math::fromEuler(20.0f, 30.0f, 0.0f);
    // Camera-aligned positions, turned into the world.
    a = &target("A", rotation * Vec3(-4.0f, 0.5f, 10.0f));
    b = &target("B", rotation * Vec3(3.0f, -0.5f, 12.0f));
    rig->SetTargets({a, b});
  }
  Vec3 aligned(const engine::SceneObject& o) const {
    // Only the turn is undone, not the camera's position, so A comes back as (-4, 0.5, 10)
    // wherever the camera stands.
    return engine::math::inverse(rotation) * o.transform().position();
  }
  // The point on the projection plane that the padded framing puts on the
  // view's left (sign -1) or right (+1) edge.
  Vec3 paddedEdgePoint(const engine::SceneObject& o, float sign, float padding) const {
    const Vec3 p = aligned(o);
    // The farther target lies at depth 12, and 3 more puts the plane behind both. The exact depth
    // does not matter: x moves by the tangent for each unit of depth, which is the slope of the
    // view's edge, so the point slides along one edge line. For A that line covers 15 - 10 = 5
    // units of depth, for B 3.
    const float planeZ = 12.0f + 3.0f;
    const float x = p.x + sign * ((planeZ - p.z) * std::tan(halfHorizontalFov(*camera)) + padding);
    return rotation * Vec3(x, p.y, planeZ);
  }
  Quat rotation;
  engine::SceneObject* a = nullptr;
  engine::SceneObject* b = nullptr;
};

TEST_F(RigFramingTest, TwoTargetsFitTheViewWithThePaddingsAtItsEdges) {
  struct Case {
    float left, right;
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{1.5f, 1.5f}, Case{0.5f, 2.0f}}) {
    SCOPED_TRACE(::testing::Message() << "paddings " << c.left << ", " << c.right);
    rig->PaddingLeft = c.left;
    rig->PaddingRight = c.right;
    rig->alignCameraImmediately();
    EXPECT_ROT_NEAR(cameraRotation(), rotation);

    for (const engine::SceneObject* o : {a, b}) {
      const Vec3 v = camera->worldToViewportPoint(o->transform().position());
      // An unpadded target may lie close to the edge, so x gets a rounding margin; y needs none,
      // as the width binds and leaves room above and below.
      EXPECT_GE(v.x, -1e-4f);
      EXPECT_LE(v.x, 1.0f + 1e-4f);
      EXPECT_GT(v.y, 0.0f);
      EXPECT_LT(v.y, 1.0f);
      EXPECT_GT(v.z, 0.0f);
    }
    // The padded extent spans the width exactly: its ends sit on the edges.
    EXPECT_NEAR(camera->worldToViewportPoint(paddedEdgePoint(*a, -1.0f, c.left)).x, 0.0f, 1e-4f);
    EXPECT_NEAR(camera->worldToViewportPoint(paddedEdgePoint(*b, +1.0f, c.right)).x, 1.0f, 1e-4f);
  }
}

TEST_F(RigFramingTest, TheFramingIsFromTheCamerasCurrentFieldOfViewNotTheWantedOne) {
  const Vec3 before = rig->TargetPositionAndRotation().Position;
  // The pose is computed from the camera's own fieldOfView, which a tick or an alignment sets from
  // the rig's field. Writing the rig's field alone therefore leaves the pose as it was; once the
  // camera itself is wider, the same two targets fill the view from closer by.
  rig->FieldOfView = 90.0f;
  EXPECT_VEC3_NEAR(rig->TargetPositionAndRotation().Position, before);
  camera->fieldOfView = 90.0f;
  EXPECT_GT(engine::math::distance(rig->TargetPositionAndRotation().Position, before), 1.0f);
}

TEST_F(CameraRigTest, ASingleTargetIsFramedFromItsPositionAndThePaddingsGiveTheViewItsSize) {
  rig->Yaw = 90.0f;
  const Vec3 at(1.0f, 2.0f, 3.0f);
  rig->SetTargets({&target("T", at)});
  const PositionAndRotation pose = rig->TargetPositionAndRotation();
  EXPECT_VEC3_NEAR(pose.Position, at);
  EXPECT_ROT_NEAR(pose.Rotation, engine::math::fromEuler(0.0f, 90.0f, 0.0f));

  rig->PaddingLeft = rig->PaddingRight = 2.0f;
  // Paddings of 2 on either side make an extent 4 wide, and half of it has to fill half the view.
  // The distance is therefore 2 / tan(half angle), which would be 2 at a half angle of 45 degrees.
  const float back = 2.0f / std::tan(halfHorizontalFov(*camera));
  // Looking along +x, backing off goes toward -x.
  EXPECT_VEC3_WITHIN(rig->TargetPositionAndRotation().Position, at - Vec3(back, 0.0f, 0.0f), 1e-4f);
}

TEST_F(CameraRigTest, ProjectionHitsAddPaddingToACopy) {
  const ProjectionHits hits(2.0f, -1.0f);
  const ProjectionHits padded = hits.AddPadding(0.5f, 1.0f);
  EXPECT_FLOAT_EQ(padded.Max, 2.5f);
  EXPECT_FLOAT_EQ(padded.Min, -2.0f);
  EXPECT_FLOAT_EQ(hits.Max, 2.0f);
  EXPECT_FLOAT_EQ(hits.Min, -1.0f);
}

TEST_F(CameraRigTest, FieldOfViewYawAndSmoothingNormalise) {
  struct Fov {
    float in, out;
  };
  // Zero stands for the default of 60 and is not clamped up to 10; the other values are held
  // between 10 and 150.
  for (const Fov c : {Fov{0, 60}, Fov{5, 10}, Fov{200, 150}, Fov{75, 75}})
    EXPECT_FLOAT_EQ(rig->normalizeFieldOfView(c.in), c.out) << c.in;

  struct Yaw {
    float in, out;
  };
  // Both ends of 0 to 360 are kept, and a value moves by whole turns only until it is inside: 720
  // stops at 360, while -360 stops at 0. A plain remainder would turn 360 and 720 into 0.
  for (const Yaw c : {Yaw{725, 5}, Yaw{-30, 330}, Yaw{360, 360}, Yaw{720, 360}, Yaw{-360, 0}, Yaw{45, 45}}) {
    rig->Yaw = c.in;
    rig->normalizeYaw();
    EXPECT_FLOAT_EQ(rig->Yaw, c.out) << c.in;
  }
  rig->Yaw = 1e30f;  // would never come down by steps of 360
  // Near 1e30 neighbouring floats are about 7.6e22 apart, so subtracting 360 changes nothing and a
  // loop doing that would not end. Only the range of the result is checked here, not a particular
  // angle.
  rig->normalizeYaw();
  EXPECT_GE(rig->Yaw, 0.0f);
  EXPECT_LE(rig->Yaw, 360.0f);

  struct Smooth {
    float move, min, used;
  };
  for (const Smooth c :
       {Smooth{0.1f, 0.3f, 0.3f}, Smooth{0.5f, 0.3f, 0.5f}, Smooth{0.1f, 0.0f, 0.1f}, Smooth{0.1f, -1.0f, 0.1f}}) {
    rig->MoveSmoothTime = c.move;
    rig->MinMoveSmoothTime = c.min;
    EXPECT_FLOAT_EQ(rig->getSmoothTime(), c.used) << c.move << " " << c.min;
  }
}

TEST_F(CameraRigTest, TargetListsAreReplacedWholeAndKeepDuplicates) {
  engine::SceneObject& a = target("A", Vec3(0.0f));
  engine::SceneObject& b = target("B", Vec3(1.0f));
  rig->SetTargets({&a});
  const auto* before = &rig->GetTargets();
  rig->AddTargets({&b, &a});
  ASSERT_EQ(rig->GetTargets().size(), 3u);
  EXPECT_EQ(rig->GetTargets()[1].get(), &b);
  EXPECT_EQ(rig->GetTargets()[2].get(), &a);
  EXPECT_EQ(before, &rig->GetTargets());  // the same field, a new array in it
  rig->ClearTargets();
  EXPECT_TRUE(rig->GetTargets().empty());
}

TEST_F(CameraRigTest, OnCreationTheRigTakesItsOwnCameraElseTheMainOne) {
  EXPECT_EQ(rig->getCamera(), camera);
  EXPECT_EQ(rig->objectToOrient.get(), &cameraObject->transform());
  auto* elsewhere = makeObject("Rig holder").addComponent<CameraMultiTarget>();
  EXPECT_EQ(elsewhere->getCamera(), camera);
}

TEST_F(CameraRigTest, EachTickClosesAFixedShareOfTheWayFromRest) {
  rig->updateType = CameraMultiTarget::UpdateType::EveryFrame;
  rig->SetTargets({&target("T", Vec3(0.0f, 0.0f, 10.0f))});
  const Vec3 goal = rig->TargetPositionAndRotation().Position;
  stepFrames(1);
  // This is the share of the way still left after a tick, not the share covered. If a tick left
  // 0.8, the 10 units would shrink to 8 and then to 6.4; velocity carried over from the first tick
  // would make the second ratio smaller.
  const float first = engine::math::distance(cameraPosition(), goal) / engine::math::distance(Vec3(0.0f), goal);
  const float left = engine::math::distance(cameraPosition(), goal);
  stepFrames(1);
  // No velocity is carried over, so every tick keeps the same share.
  EXPECT_NEAR(engine::math::distance(cameraPosition(), goal) / left, first, 1e-3f);
  EXPECT_LT(first, 1.0f);
}

TEST_F(CameraRigTest, FadeTimeBlendsTowardTheFadePresetClampedToOne) {
  // One tick must all but reach the goal, or the comparisons below would see a point on the way.
  // This needs MinMoveSmoothTime to stay tiny as well, since getSmoothTime takes the larger of the
  // two.
  snapOnEveryTick();
  rig->updateType = CameraMultiTarget::UpdateType::EveryFrame;
  engine::SceneObject& near = target("Near", Vec3(0.0f, 0.0f, 5.0f));
  engine::SceneObject& far = target("Far", Vec3(10.0f, 0.0f, 5.0f));
  rig->SetTargets({&near});
  CameraMultiTargetDefinition& fade = preset("Fade", {&far});
  fade.yaw = 40.0f;
  fade.fieldOfView = 90.0f;
  rig->fadeTo = &fade;

  struct Case {
    float fadeTime;
    bool towardFade;
  };
  // 1.5 acts as 1 and gives the preset's pose; -1 acts as 0 and gives the rig's own. The second
  // case therefore also has to bring the camera back from where the first one left it.
  for (const Case c : {Case{1.5f, true}, Case{-1.0f, false}}) {
    rig->fadeTime = c.fadeTime;
    const PositionAndRotation expected =
        c.towardFade ? CameraMultiTarget::TargetPositionAndRotation(*camera, fade) : rig->TargetPositionAndRotation();
    stepFrames(1);
    EXPECT_VEC3_WITHIN(cameraPosition(), expected.Position, 1e-3f);
    EXPECT_TRUE(engine::testing::sameRotation(cameraRotation(), expected.Rotation, 0.01f));
    EXPECT_FLOAT_EQ(camera->fieldOfView, c.towardFade ? 90.0f : 60.0f);
  }
}

TEST_F(CameraRigTest, APausedOrDetachedRigLeavesTheCameraAndItsFieldOfViewAlone) {
  rig->updateType = CameraMultiTarget::UpdateType::EveryFrame;
  rig->SetTargets({&target("T", Vec3(0.0f, 0.0f, 10.0f))});
  rig->FieldOfView = 90.0f;
  rig->fadeTo = &preset("Fade", {rig->GetTargets()[0]});
  rig->fadeTime = 1.0f;
  rig->paused = true;
  stepFrames(3);
  EXPECT_VEC3_NEAR(cameraPosition(), Vec3(0.0f));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);

  rig->paused = false;
  rig->updateCameraTransform = false;
  stepFrames(3);
  EXPECT_VEC3_NEAR(cameraPosition(), Vec3(0.0f));

  rig->updateCameraTransform = true;
  stepFrames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);  // the preset's 0 counts as 60
}

// Records where the camera is at each moment of a frame; created after the
// rig, so in each phase it runs after the rig's own callback.
class CameraProbe : public engine::Behaviour {
 public:
  engine::Transform* watched = nullptr;
  Vec3 atUpdate{0.0f}, atLateUpdate{0.0f}, atEndOfFrame{0.0f};
  void onActivate() override { startRoutine(doWatchEndOfFrames()); }
  void onUpdate() override { atUpdate = watched->position(); }
  void onLateUpdate() override { atLateUpdate = watched->position(); }
  // Waits before its first read, so the watched transform can be set after the component is added.
  // It must be set before the next frame, as the callbacks use it unchecked.
  engine::Routine doWatchEndOfFrames() {
    while (true) {
      co_await engine::endOfFrame();
      atEndOfFrame = watched->position();
    }
  }
};

TEST_F(CameraRigTest, TheRigTicksInThePhaseItsUpdateTypeNames) {
  using U = CameraMultiTarget::UpdateType;
  world.clock().frameTime = 0.025f;  // at least one physics step every frame
  rig->SetTargets({&target("T", Vec3(0.0f, 0.0f, 10.0f))});
  auto* probe = makeObject("Probe").addComponent<CameraProbe>();
  probe->watched = &cameraObject->transform();

  struct Case {
    U type;
    bool movedByUpdate, movedByLateUpdate, movedByEndOfFrame;
  };
  for (const Case c : {Case{U::PhysicsStep, true, true, true}, Case{U::EveryFrame, true, true, true},
                       Case{U::AfterAnimation, false, true, true}, Case{U::EndOfFrame, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    rig->updateType = c.type;
    // Back to the exact origin, since the checks below take any other position as proof of a move
    // in this frame. The probe overwrites its three readings every frame, so nothing is left over
    // from the case before.
    cameraObject->transform().setPosition(Vec3(0.0f));
    stepFrames(1);
    EXPECT_EQ(probe->atUpdate != Vec3(0.0f), c.movedByUpdate);
    EXPECT_EQ(probe->atLateUpdate != Vec3(0.0f), c.movedByLateUpdate);
    EXPECT_EQ(probe->atEndOfFrame != Vec3(0.0f), c.movedByEndOfFrame);
    // One tick in the chosen phase: nothing moves after it.
    if (c.type == U::EveryFrame) {
      EXPECT_EQ(probe->atLateUpdate, probe->atUpdate);
    }
    if (c.type == U::AfterAnimation) {
      EXPECT_EQ(probe->atEndOfFrame, probe->atLateUpdate);
    }
  }
}

TEST_F(CameraRigTest, EndOfFrameTicksSurviveSwitchingTheRigOffAndOn) {
  rig->updateType = CameraMultiTarget::UpdateType::EndOfFrame;
  rig->SetTargets({&target("T", Vec3(0.0f, 0.0f, 10.0f))});
  // If switching back on left an earlier end-of-frame routine running, one frame would tick more
  // than once. The share left is therefore compared with that of a single EveryFrame tick: where
  // one tick leaves 0.8, two would leave 0.64.
  cameraObject->setActive(false);
  cameraObject->setActive(true);
  rig->setEnabled(false);
  rig->setEnabled(true);
  const Vec3 goal = rig->TargetPositionAndRotation().Position;
  stepFrames(1);
  const float share = engine::math::distance(cameraPosition(), goal) / engine::math::distance(Vec3(0.0f), goal);
  // One tick's share, not two.
  cameraObject->transform().setPosition(Vec3(0.0f));
  rig->updateType = CameraMultiTarget::UpdateType::EveryFrame;
  stepFrames(1);
  EXPECT_NEAR(engine::math::distance(cameraPosition(), goal) / engine::math::distance(Vec3(0.0f), goal), share, 1e-4f);
  EXPECT_LT(share, 1.0f);
}

TEST_F(CameraRigTest, ADestroyedTargetStopsTheCameraWithOneErrorAndDropsTheTargets) {
  rig->updateType = CameraMultiTarget::UpdateType::EveryFrame;
  engine::SceneObject& kept = target("Kept", Vec3(0.0f, 0.0f, 10.0f));
  engine::SceneObject& doomed = target("Doomed", Vec3(4.0f, 0.0f, 10.0f));
  rig->SetTargets({&kept, &doomed});
  stepFrames(2);
  // The object still exists during the next frame, so the camera follows both targets once more,
  // and its resting place is read after that. The first of the three frames that follow fails and
  // clears the whole list, the living target included. With no targets the later frames do
  // nothing, so the count of errors stays at one.
  engine::destroy(&doomed);  // gone at the end of this frame
  stepFrames(1);
  const Vec3 stoppedAt = cameraPosition();
  const Quat stoppedTurned = cameraRotation();
  stepFrames(3);

  EXPECT_EQ(log.count("Error updating CameraMultiTarget "), 1);
  EXPECT_TRUE(rig->GetTargets().empty());
  EXPECT_EQ(cameraPosition(), stoppedAt);
  EXPECT_EQ(cameraRotation(), stoppedTurned);

  rig->SetTargets({&kept});  // targets again: the camera moves again
  stepFrames(1);
  EXPECT_NE(cameraPosition(), stoppedAt);
}

TEST_F(CameraRigTest, AFadeTowardAPresetWithoutObjectsIsAnErrorThatDropsTheTargets) {
  rig->updateType = CameraMultiTarget::UpdateType::EveryFrame;
  rig->SetTargets({&target("T", Vec3(0.0f, 0.0f, 10.0f))});
  rig->fadeTo = &preset("Empty");
  stepFrames(1);
  EXPECT_EQ(log.count("Error updating CameraMultiTarget "), 1);
  EXPECT_TRUE(rig->GetTargets().empty());
  EXPECT_VEC3_NEAR(cameraPosition(), Vec3(0.0f));
}

TEST_F(CameraRigTest, AligningJumpsTheOwnCameraAtOnceEvenWhenPaused) {
  rig->SetTargets({&target("T", Vec3(2.0f, 0.0f, 10.0f))});
  rig->paused = true;
  rig->FieldOfView = 200.0f;
  rig->alignCameraImmediately();
  EXPECT_VEC3_NEAR(cameraPosition(), rig->TargetPositionAndRotation().Position);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 150.0f);

  // A rig on an object without a camera aligns nothing.
  auto* elsewhere = makeObject("Rig holder").addComponent<CameraMultiTarget>();
  elsewhere->SetTargets(rig->GetTargets());
  elsewhere->Yaw = 90.0f;
  elsewhere->alignCameraImmediately();
  EXPECT_VEC3_NEAR(cameraPosition(), rig->TargetPositionAndRotation().Position);
}

TEST_F(CameraRigTest, SpeedLimitsCapTheMoveAndTheTurn) {
  rig->updateType = CameraMultiTarget::UpdateType::EveryFrame;
  rig->Yaw = 90.0f;
  rig->maxPositionDampSpeed = 2.0f;   // at most 2 × 0.19 units a tick
  rig->maxRotationDampSpeed = 10.0f;  // at most 10 × 0.2375 degrees a tick
  // The goal is 50 units and a quarter turn away, far enough that the limits and not the distance
  // decide the step: 2 × 0.19 = 0.38 units and 10 × 0.2375 = 2.375 degrees.
  rig->SetTargets({&target("T", Vec3(0.0f, 0.0f, 50.0f))});
  stepFrames(1);
  const float moved = engine::math::distance(cameraPosition(), Vec3(0.0f));
  EXPECT_GT(moved, 0.0f);
  EXPECT_LE(moved, 0.38f + 1e-4f);
  const float turned = engine::math::angle(cameraRotation(), engine::identityRotation());
  EXPECT_GT(turned, 0.0f);
  EXPECT_LE(turned, 2.375f + 1e-3f);
}

}  // namespace
}  // namespace vandoly
