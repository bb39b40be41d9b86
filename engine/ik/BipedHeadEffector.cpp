/*
 * Enters this head target in a solver's list on activation and takes it out on deactivation. The
 * solver joined is remembered apart from the public ik field, so removal reaches the right one
 * even if that field has changed meanwhile.
 */
#include "engine/ik/BipedHeadEffector.h"

#include "engine/core/SceneObject.h"
#include "engine/ik/BipedIK.h"
#include "engine/ik/SafeValues.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<BipedHeadEffector, Behaviour> registration("BipedHeadEffector", &BipedHeadEffector::describe);

}  // namespace

void BipedHeadEffector::describe(TypeBuilder<BipedHeadEffector>& t) {
  t.field("ik", &BipedHeadEffector::ik)
      .property("positionWeight", &BipedHeadEffector::positionWeight, &BipedHeadEffector::setPositionWeight);
}

void BipedHeadEffector::setPositionWeight(float weight) { ik::assignWeight(positionWeight_, weight); }

const BipedRig* BipedHeadEffector::references() const {
  BipedIK* solver = ik.get();
  return solver ? &solver->references() : nullptr;
}

Transform* BipedHeadEffector::headBone() const {
  const BipedRig* rig = references();
  return rig ? rig->head.get() : nullptr;
}

void BipedHeadEffector::onActivate() {
  // A solver set beforehand wins; one found here stays in the field for later activations.
  if (!ik) ik = getComponentInParent<BipedIK>();
  if (BipedIK* solver = ik.get()) {
    solver->addHeadEffector(*this);
    registeredWith_ = solver;
  } else {
    Log::warning("BipedHeadEffector on \"" + object().name() +
                 "\" has no solver: set its ik field or put it below a BipedIK");
  }
}

void BipedHeadEffector::onDeactivate() {
  // Null when activation found no solver or it has since been destroyed.
  if (BipedIK* solver = registeredWith_.get()) solver->removeHeadEffector(*this);
  registeredWith_ = nullptr;
}

}  // namespace engine
