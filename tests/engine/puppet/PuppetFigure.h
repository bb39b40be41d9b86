#pragma once
// A stick-figure character for the puppet tests, standing on a floor whose top
// is at y = 0, arms held out sideways:
//
//   Character > Hero (root) > Hips > Spine > Chest > Head
//                                              > L/R UpperArm > LowerArm > Hand
//                                  > L/R UpperLeg > LowerLeg > Foot
//
// A stand-in animation rewrites each bone's local rotation in the Animation
// phase while `animating` is on. One fixed step per frame (frames of 0.02 s).
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/puppet/BipedRagdollReferences.h"
#include "engine/runtime/World.h"
#include "tests/support/StandInAnimation.h"

namespace engine::testing {

struct PuppetFigure : StandInAnimation {
  explicit PuppetFigure(World& world);
  ~PuppetFigure();

  BipedRagdollReferences references() const;
  std::vector<Transform*> bones() const;

  SceneObject* character;
  SceneObject* hero;
  SceneObject* floor;
  Transform *hips, *spine, *chest, *head;
  Transform *leftUpperLeg, *leftLowerLeg, *leftFoot, *rightUpperLeg, *rightLowerLeg, *rightFoot;
  Transform *leftUpperArm, *leftLowerArm, *leftHand, *rightUpperArm, *rightLowerArm, *rightHand;
};

}  // namespace engine::testing
