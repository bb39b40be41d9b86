#pragma once
// A stick-figure character built in code for the solver tests: a root at the
// origin facing +z, 1.7 units tall, arms held out sideways with the elbows a
// little back, legs with the knees a little forward.
//
//   Hero (root) > Pelvis > Spine > Chest > Head
//                                       > L/R UpperArm > Forearm > Hand
//                        > L/R Thigh > Calf > Foot
//
// A stand-in animation rewrites each bone's local rotation in the Animation
// phase while `animating` is on, the way an animator poses the rig every frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ik/BipedRig.h"
#include "engine/runtime/World.h"
#include "tests/support/StandInAnimation.h"

namespace engine::testing {

struct StickFigure : StandInAnimation {
  explicit StickFigure(World& world);

  BipedRig rig() const;
  std::vector<Transform*> bones() const;

  SceneObject* hero;
  Transform *pelvis, *spine, *chest, *head;
  Transform *leftUpperArm, *leftForearm, *leftHand, *rightUpperArm, *rightForearm, *rightHand;
  Transform *leftThigh, *leftCalf, *leftFoot, *rightThigh, *rightCalf, *rightFoot;
};

// Local position and rotation of every bone, to compare whole poses.
struct Pose {
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
  static Pose of(const std::vector<Transform*>& bones);
};
::testing::AssertionResult posesNear(const Pose& a, const Pose& b, float tolerance = 1e-4f);

}  // namespace engine::testing
