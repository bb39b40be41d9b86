/*
 * Keeps one effector's targets and weights, filtering what is written to them. Both pinning and
 * following go through the public setters, so a pose copied from a transform meets the same checks
 * as one passed by a caller.
 */
#include "engine/ik/BipedIKEffector.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ik/SafeValues.h"

namespace engine {

void BipedIKEffector::setPosition(const Vec3& position) {
  if (ik::isFinite(position)) position_ = position;
}

void BipedIKEffector::setRotation(const Quat& rotation) {
  // Stored at unit length, which the solver's slerps count on.
  if (ik::isUsableRotation(rotation)) rotation_ = glm::normalize(rotation);
}

void BipedIKEffector::setPositionWeight(float weight) { ik::assignWeight(positionWeight_, weight); }
void BipedIKEffector::setRotationWeight(float weight) { ik::assignWeight(rotationWeight_, weight); }

void BipedIKEffector::pinToBone(float positionWeight, float rotationWeight) {
  // Without a bone the targets keep their old values, yet the weights below are still applied.
  if (Transform* bone = bone_.get()) {
    setPosition(bone->position());
    setRotation(bone->rotation());
  }
  setPositionWeight(positionWeight);
  setRotationWeight(rotationWeight);
}

void BipedIKEffector::follow() {
  // Position and rotation are checked separately, so one can be refused while the other is taken.
  if (Transform* t = target_.get()) {
    setPosition(t->position());
    setRotation(t->rotation());
  }
}

void BipedIKEffector::describe(RecordBuilder<BipedIKEffector>& r) {
  r.field("position", &BipedIKEffector::position_)
      .field("rotation", &BipedIKEffector::rotation_)
      .field("positionWeight", &BipedIKEffector::positionWeight_)
      .field("rotationWeight", &BipedIKEffector::rotationWeight_)
      .field("target", &BipedIKEffector::target_)
      .field("dragChildNodes", &BipedIKEffector::dragChildNodes_);
}

}  // namespace engine
