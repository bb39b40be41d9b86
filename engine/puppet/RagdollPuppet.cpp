/*
 * Keeps a ragdoll and an animated skeleton tied together in both directions. Initialisation checks
 * the muscles and records fixed offsets between each body and its bone; the fixed steps then use
 * those offsets to turn the last read bone poses into body targets, and the Puppet phase uses them
 * the other way round to show the bodies on the bones. The two halves meet in each muscle's
 * targetPosition_ and targetRotation_, which readTargets must fill before anything steers by them.
 * Mode and state decide which half has an effect.
 */
#include "engine/puppet/RagdollPuppet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/SafeValues.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/PuppetInitializer.h"
#include "engine/puppet/PuppetSystem.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

const TypeRegistration<RagdollPuppet, Behaviour> registration("RagdollPuppet", &RagdollPuppet::describe);

// The joint frame in its object's space, as the physics module builds it: x
// along the axis, y along the secondary axis made square to it, z = x × y.
Quat jointFrameOf(const ConfigurableJoint& joint) {
  // A zero axis falls back to kRight. A secondary axis that is zero or parallel to x leaves
  // nothing once its x part is taken out, so y is then built from whichever of kUp and kRight is
  // not close to x.
  Vec3 x = math::normalized(joint.axis);
  if (x == Vec3(0.0f)) x = kRight;
  Vec3 y = math::normalized(joint.secondaryAxis - x * math::dot(joint.secondaryAxis, x));
  if (y == Vec3(0.0f)) y = math::normalized(math::cross(std::fabs(x.y) < 0.9f ? kUp : kRight, x));
  if (y == Vec3(0.0f)) y = kUp;
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, math::cross(x, y))));
}

// How far the body's middle (its colliders' middle) lies from its joint,
// squared; the lever of the inertia the drive has to turn.
float leverSquared(const PuppetMuscle& m, const std::vector<Ref<Collider>>& colliders) {
  Vec3 middle(0.0f);
  int count = 0;
  for (const auto& c : colliders)
    if (c) {
      middle += c->bounds().center;
      ++count;
    }
  // Without colliders the lever is 0 and the floor of 0.01 applies, so the drive never loses all
  // its inertia. A middle 0.3 m from the joint gives 0.09 × 4/3 = 0.12.
  const float lever = count ? math::distance(middle / static_cast<float>(count), m.jointTransform()->position()) : 0.0f;
  return std::max(lever * lever * (4.0f / 3.0f), 0.01f);
}

// The turn q as a rotation vector in radians (axis × angle, angle in -pi..pi).
Vec3 rotationVector(const Quat& q) {
  float degrees = 0.0f;
  Vec3 axis(1.0f, 0.0f, 0.0f);
  math::toAngleAxis(q, degrees, axis);
  // Takes the short way round: a turn of 270 degrees becomes -90.
  if (degrees > 180.0f) degrees -= 360.0f;
  return axis * (degrees * math::kDegToRad);
}

}  // namespace

// Mode, state, the weights and the spring go through their setters, which check them and refresh
// the bodies. The damper, pinStrength and deadMuscleWeight are plain fields, so pin and drive
// clamp them at each use.
void RagdollPuppet::describe(TypeBuilder<RagdollPuppet>& t) {
  t.property("mode", &RagdollPuppet::mode, &RagdollPuppet::setMode)
      .property("state", &RagdollPuppet::state, &RagdollPuppet::setState)
      .property("mappingWeight", &RagdollPuppet::mappingWeight, &RagdollPuppet::setMappingWeight)
      .property("pinWeight", &RagdollPuppet::pinWeight, &RagdollPuppet::setPinWeight)
      .property("muscleWeight", &RagdollPuppet::muscleWeight, &RagdollPuppet::setMuscleWeight)
      .property("muscleSpring", &RagdollPuppet::muscleSpring, &RagdollPuppet::setMuscleSpring)
      .field("muscleDamper", &RagdollPuppet::muscleDamper)
      .field("pinStrength", &RagdollPuppet::pinStrength)
      .field("deadMuscleWeight", &RagdollPuppet::deadMuscleWeight)
      .field("muscles", &RagdollPuppet::muscles_)
      .field("targetRoot", &RagdollPuppet::targetRoot)
      .field("targetAnimator", &RagdollPuppet::targetAnimator)
      .field("initializationConfig", &RagdollPuppet::initializationConfig);
}

// ---- settings ----

void RagdollPuppet::setMode(PuppetMode mode) {
  mode_ = mode;
  // Before the start only the value is kept; initialize applies it once the muscles have been
  // checked.
  if (initialized_) applyBodyModes();
}

void RagdollPuppet::setState(PuppetState state) {
  state_ = state;
  if (initialized_) applyBodyModes();
}

void RagdollPuppet::setMappingWeight(float weight) { ik::assignWeight(mappingWeight_, weight); }
void RagdollPuppet::setPinWeight(float weight) { ik::assignWeight(pinWeight_, weight); }
void RagdollPuppet::setMuscleWeight(float weight) { ik::assignWeight(muscleWeight_, weight); }
void RagdollPuppet::setMuscleSpring(float spring) {
  if (std::isfinite(spring)) muscleSpring_ = std::max(0.0f, spring);
}

PuppetMuscle* RagdollPuppet::findMuscle(const Rigidbody& body) {
  for (PuppetMuscle& m : muscles_)
    if (m.rigidbody() == &body) return &m;
  return nullptr;
}

// Relies on the root muscle being first in the list.
Transform* RagdollPuppet::ragdollRoot() const { return muscles_.empty() ? nullptr : muscles_.front().jointTransform(); }

// ---- life ----

void RagdollPuppet::onActivate() {
  if (PuppetSystem* system = World::currentSystem<PuppetSystem>()) system->add(*this);
  // Back from an inactive object: the joints connect again from the pose they
  // find, so put the ragdoll on the animation first.
  if (initialized_ && std::any_of(muscles_.begin(), muscles_.end(), [](const PuppetMuscle& m) {
        return m.joint && !m.joint->isConnected();
      })) {
    // The order matters: the targets are read first, the bodies are placed from them, and the rest
    // pose is measured from the same targets, so the drives count from the pose in which the
    // joints connect.
    readTargets();
    for (PuppetMuscle& m : muscles_) m.jointTransform()->setPositionAndRotation(bodyTargetPosition(m), bodyTargetRotation(m));
    measureRestPose();
  }
}

void RagdollPuppet::onDeactivate() {
  if (PuppetSystem* system = World::existingSystem<PuppetSystem>()) system->remove(*this);
  pose_.release();
}

void RagdollPuppet::onStart() {
  // After a failed setup the initializer is not called, so it can count on a puppet that is set
  // up.
  if (!initialize()) return;
  PuppetInitializer* config = initializationConfig.get();
  if (!config) config = getComponent<PuppetInitializer>();
  if (config) config->initialize(*this);
}

// Gives the first fault found, or an empty string. The joint is tested before the body because
// rigidbody() is also null without a joint. initialize follows these pointers unchecked on the
// strength of this result.
std::string RagdollPuppet::problem() const {
  if (muscles_.empty()) return "it has no muscles";
  for (size_t i = 0; i < muscles_.size(); ++i) {
    const std::string name = "muscles[" + std::to_string(i) + "]";
    if (!muscles_[i].target) return name + " has no target bone";
    if (!muscles_[i].joint) return name + " has no joint";
    if (!muscles_[i].rigidbody()) return name + "'s joint has no rigid body";
  }
  return "";
}

bool RagdollPuppet::initialize() {
  const std::string fault = problem();
  if (!fault.empty()) {
    if (!reported_) Log::error("RagdollPuppet on \"" + object().name() + "\": " + fault + "; the puppet is off");
    reported_ = true;
    return false;
  }
  std::vector<Transform*> targets;
  colliders_.assign(muscles_.size(), {});
  for (size_t i = 0; i < muscles_.size(); ++i) {
    PuppetMuscle& m = muscles_[i];
    targets.push_back(m.target.get());
    Rigidbody* body = m.rigidbody();
    // The search also reaches bodies further down the ragdoll, so colliders attached to another
    // body are left out.
    for (Collider* c : m.jointTransform()->object().getComponentsInChildren<Collider>(true))
      if (c->attachedRigidbody() == body || !c->attachedRigidbody()) colliders_[i].push_back(c);
    const Quat bodyRotation = m.jointTransform()->rotation();
    // The bone's pose in the body's space, taken from the pose both have at this moment: bone
    // rotation = body rotation × offset. The ragdoll must therefore already be lined up with the
    // character when the puppet starts.
    m.boneOffsetRotation_ = math::inverse(bodyRotation) * m.target->rotation();
    m.boneOffsetPosition_ = math::inverse(bodyRotation) * (m.target->position() - m.jointTransform()->position());
    m.jointFrame_ = jointFrameOf(*m.joint);
    m.leverSquared_ = leverSquared(m, colliders_[i]);
    // A joint connected to nothing, or to a body outside the list, leaves -1, and the muscle is
    // treated as a root.
    m.parent_ = -1;
    for (size_t j = 0; j < muscles_.size(); ++j)
      if (j != i && muscles_[j].rigidbody() == m.joint->connectedBody.get()) m.parent_ = static_cast<int>(j);
  }
  mappingOrder_.resize(muscles_.size());
  std::iota(mappingOrder_.begin(), mappingOrder_.end(), size_t{0});
  // Setting a parent bone moves its children, so map must write parents first. Target depths 3, 1,
  // 2 give the order 1, 2, 0; equal depths keep the muscle order.
  std::stable_sort(mappingOrder_.begin(), mappingOrder_.end(),
                   [&](size_t a, size_t b) { return muscles_[a].target->depth() < muscles_[b].target->depth(); });
  pose_.track(targets);
  readTargets();
  measureRestPose();
  initialized_ = true;
  applyBodyModes();
  return true;
}

void RagdollPuppet::measureRestPose() {
  for (PuppetMuscle& m : muscles_) {
    // A root muscle has no parent bone, so its rotation is measured against the world.
    const Quat parent = m.parent_ >= 0 ? muscles_[static_cast<size_t>(m.parent_)].targetRotation_ : identityRotation();
    m.restBoneRelative_ = math::inverse(parent) * m.targetRotation_;
  }
}

void RagdollPuppet::applyBodyModes() {
  // Frozen makes the bodies kinematic even in Active mode, so forces and gravity no longer move
  // them.
  const bool kinematic = mode_ != PuppetMode::Active || state_ == PuppetState::Frozen;
  for (PuppetMuscle& m : muscles_)
    if (Rigidbody* body = m.rigidbody()) body->setIsKinematic(kinematic);
  // Disabled bodies collide with nothing; only the colliders switched off
  // here are switched back on.
  const bool off = mode_ == PuppetMode::Disabled;
  // Colliders are touched only when Disabled is entered or left, so other mode and state changes
  // leave their enabled flags alone.
  if (off == collidersOff_) return;
  collidersOff_ = off;
  for (auto& list : colliders_)
    for (auto& ref : list)
      if (Collider* c = ref.get()) c->setEnabled(!off);
}

// ---- fixed steps ----

Quat RagdollPuppet::bodyTargetRotation(const PuppetMuscle& m) const {
  // Undoes the offset taken in initialize: bone = body × offset, so body = bone × inverse(offset).
  return m.targetRotation_ * math::inverse(m.boneOffsetRotation_);
}

Vec3 RagdollPuppet::bodyTargetPosition(const PuppetMuscle& m) const {
  // The offset is turned by the body's target rotation, not its present one. With no rotation, a
  // bone at (1, 2, 0) and an offset of (0, 0.2, 0) put the body at (1, 1.8, 0).
  return m.targetPosition_ - bodyTargetRotation(m) * m.boneOffsetPosition_;
}

void RagdollPuppet::onFixedUpdate() {
  if (!initialized_) return;
  const bool dead = state_ == PuppetState::Dead;
  for (PuppetMuscle& m : muscles_) {
    Rigidbody* body = m.rigidbody();
    // A joint or target can go away after the start; that muscle is then skipped while the others
    // carry on.
    if (!body || !m.target) continue;
    if (mode_ == PuppetMode::Disabled) {
      follow(m, *body, true);
    } else if (mode_ == PuppetMode::Kinematic) {
      follow(m, *body, false);
    } else if (state_ != PuppetState::Frozen) {
      // Frozen in Active mode reaches neither branch, so its kinematic bodies get no new pose.
      // Dead still drives, at reduced strength, but has pin weight 0.
      drive(m);
      const float w = dead ? 0.0f : ik::usableWeight(pinWeight_) * ik::usableWeight(m.pinWeight_);
      if (w > 0.0f) pin(m, *body, w);
    }
  }
}

void RagdollPuppet::follow(PuppetMuscle& m, Rigidbody& body, bool teleport) const {
  if (teleport) {
    body.setPosition(bodyTargetPosition(m));
    body.setRotation(bodyTargetRotation(m));
  } else {
    body.movePosition(bodyTargetPosition(m));
    body.moveRotation(bodyTargetRotation(m));
  }
}

// Works on velocities, so the body's mass plays no part. A resting body 0.1 m from its target,
// with a step of 0.02 s and strength 1, needs 5 m/s; at weight 0.5 it is given 2.5. The present
// velocity is subtracted, so a body already moving is corrected rather than pushed further each
// step.
void RagdollPuppet::pin(PuppetMuscle& m, Rigidbody& body, float weight) const {
  const float dt = Time::fixedDeltaTime();
  const float strength = math::clamp01(pinStrength);
  // The velocity that closes `strength` of the gap in this step, gravity's
  // share of the step taken out in advance.
  Vec3 change = (bodyTargetPosition(m) - body.position()) * (strength / dt) - body.velocity();
  // Without this a body resting exactly on its target would sink a little in each step.
  if (body.useGravity()) change -= Physics::gravity() * dt;
  body.addForce(change * weight, ForceMode::VelocityChange);
  // Target × inverse(current) is the remaining turn about world axes, the space in which the
  // torque is applied.
  const Vec3 turn = rotationVector(bodyTargetRotation(m) * math::inverse(body.rotation()));
  body.addTorque((turn * (strength / dt) - body.angularVelocity()) * weight, ForceMode::VelocityChange);
}

void RagdollPuppet::drive(PuppetMuscle& m) const {
  ConfigurableJoint& joint = *m.joint;
  const float strength = ik::usableWeight(muscleWeight_) * ik::usableWeight(m.muscleWeight_) *
                         (state_ == PuppetState::Dead ? math::clamp01(deadMuscleWeight) : 1.0f);
  // Accelerations turned into torques by the body's inertia about its joint.
  const float inertia = m.rigidbody()->mass() * m.leverSquared_;
  const float spring = muscleSpring_ * strength * inertia;
  const float damper = std::max(0.0f, muscleDamper) * strength * inertia;
  joint.angularXDrive.positionSpring = joint.angularYZDrive.positionSpring = spring;
  joint.angularXDrive.positionDamper = joint.angularYZDrive.positionDamper = damper;
  // The bone's turn away from its rest pose relative to its parent bone,
  // carried into the body's frame and then the joint's.
  const Quat parent = m.parent_ >= 0 ? muscles_[static_cast<size_t>(m.parent_)].targetRotation_ : identityRotation();
  // Identity while the bone keeps its rest pose relative to its parent. A bone resting at 30
  // degrees and now at 50 about the same axis gives 20.
  const Quat boneTurn = math::inverse(m.restBoneRelative_) * (math::inverse(parent) * m.targetRotation_);
  const Quat bodyTurn = m.boneOffsetRotation_ * boneTurn * math::inverse(m.boneOffsetRotation_);
  joint.targetRotation = math::inverse(m.jointFrame_) * bodyTurn * m.jointFrame_;
}

// ---- the Puppet phase ----

void RagdollPuppet::readTargets() {
  // A muscle whose target is gone keeps its last read pose.
  for (PuppetMuscle& m : muscles_)
    if (Transform* t = m.target.get()) {
      m.targetPosition_ = t->position();
      m.targetRotation_ = t->rotation();
    }
}

void RagdollPuppet::map() {
  if (mode_ != PuppetMode::Active) return;
  for (size_t i : mappingOrder_) {
    PuppetMuscle& m = muscles_[i];
    const float w = ik::usableWeight(mappingWeight_) * ik::usableWeight(m.mappingWeight_);
    Transform* bone = m.target.get();
    Transform* body = m.jointTransform();
    if (w <= 0.0f || !bone || !body) continue;
    const Quat bodyRotation = body->rotation();
    // Only root bones are moved. The others just turn and stay attached to their parents, so the
    // skeleton keeps its proportions even where the ragdoll's joints stretch.
    if (m.parent_ < 0) {
      const Vec3 fromBody = body->position() + bodyRotation * m.boneOffsetPosition_;
      bone->setPosition(math::lerp(bone->position(), fromBody, w));
    }
    // The blend starts from the rotation the bone has now, which already includes the turns given
    // to its parents earlier in this loop.
    bone->setRotation(math::slerp(bone->rotation(), bodyRotation * m.boneOffsetRotation_, w));
  }
}

void RagdollPuppet::handBackBones() {
  if (initialized_) pose_.beginSolve();
}

void RagdollPuppet::readTargetsAndMap() {
  if (!initialized_) return;
  pose_.beginSolve();
  // Must come before map, which overwrites these same bones. Read afterwards, the targets would
  // contain the ragdoll's own pose and the bodies would chase themselves instead of the animation.
  readTargets();
  map();
  pose_.endSolve();
}

}  // namespace engine
