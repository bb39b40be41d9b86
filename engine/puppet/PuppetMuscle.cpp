/*
 * Checks weights on the way in and finds a muscle's body and transform through its joint, looked
 * up afresh on each call.
 */
#include "engine/puppet/PuppetMuscle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/SafeValues.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void PuppetMuscle::setMappingWeight(float weight) { ik::assignWeight(mappingWeight_, weight); }
void PuppetMuscle::setPinWeight(float weight) { ik::assignWeight(pinWeight_, weight); }
void PuppetMuscle::setMuscleWeight(float weight) { ik::assignWeight(muscleWeight_, weight); }

Rigidbody* PuppetMuscle::rigidbody() const {
  ConfigurableJoint* j = joint.get();
  return j ? j->body() : nullptr;
}

Transform* PuppetMuscle::jointTransform() const {
  ConfigurableJoint* j = joint.get();
  return j ? &j->transform() : nullptr;
}

// The weights are bound as plain fields rather than through their setters, so RagdollPuppet passes
// each one through ik::usableWeight again when it multiplies it in.
void PuppetMuscle::describe(RecordBuilder<PuppetMuscle>& r) {
  r.field("target", &PuppetMuscle::target)
      .field("joint", &PuppetMuscle::joint)
      .field("group", &PuppetMuscle::group)
      .field("mappingWeight", &PuppetMuscle::mappingWeight_)
      .field("pinWeight", &PuppetMuscle::pinWeight_)
      .field("muscleWeight", &PuppetMuscle::muscleWeight_);
}

}  // namespace engine
