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
#include <map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/puppet/BipedRagdollReferences.h"
#include "engine/runtime/World.h"

namespace engine::testing {

struct PuppetFigure {
  explicit PuppetFigure(World& world);
  ~PuppetFigure();
  PuppetFigure(const PuppetFigure&) = delete;
  PuppetFigure& operator=(const PuppetFigure&) = delete;

  BipedRagdollReferences references() const;
  std::vector<Transform*> bones() const;

  void animate(Transform& bone, const Quat& localRotation) { animated[&bone] = localRotation; }
  bool animating = false;
  std::map<Transform*, Quat> animated;

  SceneObject* character;
  SceneObject* hero;
  SceneObject* floor;
  Transform *hips, *spine, *chest, *head;
  Transform *leftUpperLeg, *leftLowerLeg, *leftFoot, *rightUpperLeg, *rightLowerLeg, *rightFoot;
  Transform *leftUpperArm, *leftLowerArm, *leftHand, *rightUpperArm, *rightLowerArm, *rightHand;

 private:
  World& world_;
  int hook_;
};

}  // namespace engine::testing
