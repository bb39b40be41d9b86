#pragma once
// The fixture of the puppet tests: the stick figure on its floor and a biped
// ragdoll puppet built on it, with helpers to reach a bone's muscle and body.
#include <map>
#include <stdexcept>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/BipedRagdollBuilder.h"
#include "engine/puppet/RagdollPuppet.h"
#include "tests/engine/puppet/PuppetFigure.h"
#include "tests/support/WorldTest.h"

namespace engine::testing {

class PuppetTest : public WorldTest {
 protected:
  PuppetTest() : figure(world) {}

  RagdollPuppet* buildPuppet() {
    puppet = BipedRagdollBuilder::build(figure.references(), figure.character->transform());
    if (puppet)
      for (PuppetMuscle& m : puppet->muscles())
        boneInBody[m.target.get()] = math::inverse(m.jointTransform()->rotation()) * m.target->rotation();
    return puppet;
  }
  // The bone's rotation as its body shows it.
  Quat boneFromBody(Transform* bone) { return bodyOf(bone).rotation() * boneInBody[bone]; }
  PuppetMuscle& muscleOf(Transform* bone) {
    for (PuppetMuscle& m : puppet->muscles())
      if (m.target.get() == bone) return m;
    throw std::logic_error("no muscle for " + bone->name());
  }
  Transform& bodyOf(Transform* bone) { return *muscleOf(bone).jointTransform(); }
  float fastestBody() {
    float fastest = 0.0f;
    for (PuppetMuscle& m : puppet->muscles()) fastest = std::max(fastest, math::magnitude(m.rigidbody()->velocity()));
    return fastest;
  }
  void goLimp() {
    puppet->setMappingWeight(1.0f);
    puppet->setPinWeight(0.0f);
    puppet->setMuscleWeight(0.0f);
  }

  PuppetFigure figure;
  RagdollPuppet* puppet = nullptr;
  std::map<Transform*, Quat> boneInBody;
};

}  // namespace engine::testing
