/*
 * Turns a set of bone references into a flat group of jointed bodies under one puppet object.
 * Build first checks the needed bones, then takes the measurements that the shapes and masses
 * depend on, and then makes the muscles in limb order. That order matters, because a joint
 * connects to a body recorded earlier in bodies_. Shapes come from the distances between bones as
 * they stand at the time of the call, so the character's current pose decides the sizes.
 */
#include "engine/puppet/BipedRagdollBuilder.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/RagdollPuppet.h"

namespace engine {
namespace {

// The values double as slot numbers in BipedRagdollReferences and as indices into kParts, so the
// three orders must stay the same. Each limb's segments are also consecutive, which lets endOf use
// limb + 1 and limb - 1 for the next and previous segment.
enum Limb { Root, Hips, Spine, Chest, Head, LUpLeg, LLoLeg, LFoot, RUpLeg, RLoLeg, RFoot, LUpArm, LLoArm, LHand, RUpArm, RLoArm, RHand };

// massShare is a relative weight, not a fraction of the total: run divides by the sum of the
// shares present. Every parent candidate has a lower limb number than its child, so its body
// exists by the time the child's joint is made.
struct Part {
  std::initializer_list<int> parents;  // candidates, nearest first
  MuscleGroup group;
  float massShare;
  bool needed;
};

// Indexed by limb number; the root has no body.
const std::array<Part, BipedRagdollReferences::kCount> kParts{{
    {{}, MuscleGroup::Hips, 0.0f, true},
    {{}, MuscleGroup::Hips, 0.16f, true},
    {{Hips}, MuscleGroup::Spine, 0.12f, false},
    {{Spine, Hips}, MuscleGroup::Spine, 0.18f, false},
    {{Chest, Spine, Hips}, MuscleGroup::Head, 0.08f, true},
    {{Hips}, MuscleGroup::Leg, 0.1f, true},
    {{LUpLeg}, MuscleGroup::Leg, 0.05f, true},
    {{LLoLeg}, MuscleGroup::Foot, 0.025f, false},
    {{Hips}, MuscleGroup::Leg, 0.1f, true},
    {{RUpLeg}, MuscleGroup::Leg, 0.05f, true},
    {{RLoLeg}, MuscleGroup::Foot, 0.025f, false},
    {{Chest, Spine, Hips}, MuscleGroup::Arm, 0.03f, true},
    {{LUpArm}, MuscleGroup::Arm, 0.02f, true},
    {{LLoArm}, MuscleGroup::Hand, 0.015f, false},
    {{Chest, Spine, Hips}, MuscleGroup::Arm, 0.03f, true},
    {{RUpArm}, MuscleGroup::Arm, 0.02f, true},
    {{RLoArm}, MuscleGroup::Hand, 0.015f, false},
}};

const Part& partOf(int limb) { return kParts[static_cast<size_t>(limb)]; }

class Build {
 public:
  Build(const BipedRagdollReferences& bones, const BipedRagdollSettings& settings)
      : bones_(bones), settings_(settings) {}

  RagdollPuppet* run(Transform& parent) {
    // Runs before any object is created, so a failed build leaves nothing behind in the scene. It
    // also lets at() dereference needed bones without a check. The loop starts at Hips, so an
    // empty root does not stop the build.
    for (int limb = Hips; limb < BipedRagdollReferences::kCount; ++limb)
      if (partOf(limb).needed && !bones_.bone(limb)) {
        Log::error("BipedRagdollBuilder: the bone \"" + std::string(BipedRagdollReferences::name(limb)) +
                   "\" is empty; no ragdoll was built");
        return nullptr;
      }
    // World-space directions for the feet and the head ball; without a root, the default axes
    // stand in.
    forward_ = bones_.root ? bones_.root->forward() : kForward;
    up_ = bones_.root ? bones_.root->up() : kUp;
    hipWidth_ = math::distance(at(LUpLeg), at(RUpLeg));
    // Scaling by the shares present keeps the bodies' sum at totalMass whichever optional bones
    // are missing. At 70 kg with no spine, chest, hands or feet, the shares sum to 0.64, the scale
    // is 109.375 and the hips weigh 0.16 * 109.375 = 17.5 kg.
    float share = 0.0f;
    for (int limb = Hips; limb < BipedRagdollReferences::kCount; ++limb)
      if (bones_.bone(limb)) share += partOf(limb).massShare;
    massScale_ = settings_.totalMass / std::max(share, 1e-6f);

    SceneObject* puppetObject = SceneObject::create("Puppet", &parent);
    puppetObject->setActive(false);  // filled before anything starts
    auto* puppet = puppetObject->addComponent<RagdollPuppet>();
    puppet->targetRoot = bones_.root;
    if (Transform* root = bones_.root.get()) puppet->targetAnimator = root->object().getComponent<Animator>();
    std::vector<PuppetMuscle> muscles;
    for (int limb = Hips; limb < BipedRagdollReferences::kCount; ++limb)
      if (bones_.bone(limb)) muscles.push_back(makeMuscle(limb, puppetObject->transform()));
    puppet->setMuscles(muscles);
    puppetObject->setActive(true);
    return puppet;
  }

 private:
  Vec3 at(int limb) const { return bones_.bone(limb)->position(); }

  // The point the body of `limb` reaches to (where its capsule ends).
  Vec3 endOf(int limb) const {
    // Gives null if none of the limbs is set; both lists used below end in Head, which is a needed
    // bone.
    auto firstOf = [&](std::initializer_list<int> limbs) -> Transform* {
      for (int l : limbs)
        if (Transform* t = bones_.bone(l)) return t;
      return nullptr;
    };
    // Continues the line from one joint through the next by a share of their distance. With 0.25
    // between elbow and wrist, a hand (share 0.4) ends 0.1 past the wrist.
    auto extend = [&](int from, int to, float share) { return at(to) + (at(to) - at(from)) * share; };
    switch (limb) {
      case Hips: return firstOf({Spine, Chest, Head})->position();
      case Spine: return firstOf({Chest, Head})->position();
      case Chest: return at(Head);
      case LUpLeg: case RUpLeg: case LUpArm: case RUpArm: return at(limb + 1);
      case LLoLeg: case RLoLeg: return bones_.bone(limb + 1) ? at(limb + 1) : extend(limb - 1, limb, 0.1f);
      case LLoArm: case RLoArm: return bones_.bone(limb + 1) ? at(limb + 1) : extend(limb - 1, limb, 0.3f);
      // A foot has no further bone to aim at, so it points along the root's forward for 0.35 of
      // the shin's length: a 0.4 shin gives a 0.14 foot.
      case LFoot: case RFoot: return at(limb) + forward_ * (0.35f * math::distance(at(limb - 1), at(limb)));
      case LHand: case RHand: return extend(limb - 1, limb, 0.4f);
      default: return at(limb) + up_ * 0.1f;
    }
  }

  // Trunk bodies take half the distance between the upper leg bones, whatever their own length;
  // the others scale with their length. An arm segment 0.3 long at the default limbThickness gets
  // 0.18 * 0.3 = 0.054.
  float radiusOf(int limb, float length) const {
    switch (partOf(limb).group) {
      case MuscleGroup::Hips:
      case MuscleGroup::Spine: return 0.5f * hipWidth_;
      case MuscleGroup::Foot: return 0.3f * length;
      case MuscleGroup::Hand: return 0.4f * length;
      default: return settings_.limbThickness * length;
    }
  }

  // The body's rotation: the bone's for the head, else one whose y axis runs
  // along the bone, so the capsule can lie on the body's own object (a
  // collider on a child object would make the joints re-anchor every step).
  Quat bodyRotation(int limb) const {
    const Transform& bone = *bones_.bone(limb);
    return limb == Head ? bone.rotation() : math::fromToRotation(kUp, endOf(limb) - bone.position());
  }

  // Expects the body to be posed already, because the head's centre is converted through the
  // body's rotation.
  void addShape(int limb, SceneObject& body) {
    const Transform& bone = *bones_.bone(limb);
    if (limb == Head) {
      const float radius = 0.2f * math::distance(at(Hips), at(Head));
      auto* ball = body.addComponent<SphereCollider>();
      ball->setRadius(radius);
      // up_ is a world direction and the centre is local to the body, hence the conversion. The
      // ball's centre sits one radius above the head bone, so the ball rests on the bone's
      // position: 0.6 from hips to head gives a radius of 0.12.
      ball->setCenter(body.transform().inverseTransformDirection(up_) * radius);
      return;
    }
    const float length = math::distance(bone.position(), endOf(limb));
    auto* capsule = body.addComponent<CapsuleCollider>();
    capsule->setRadius(radiusOf(limb, length));
    capsule->setHeight(length);
    // The body's origin is at the bone and its y axis points at endOf, so half the length centres
    // the capsule between the two.
    capsule->setCenter(Vec3(0.0f, 0.5f * length, 0.0f));
  }

  ConfigurableJoint* addJoint(int limb, SceneObject& body) {
    auto* joint = body.addComponent<ConfigurableJoint>();
    Rigidbody* parentBody = nullptr;
    // The first candidate that has a body wins: a head without a chest bone joins the spine, and
    // without a spine too, the hips.
    for (int p : partOf(limb).parents)
      if (bodies_[static_cast<size_t>(p)]) {
        parentBody = bodies_[static_cast<size_t>(p)];
        break;
      }
    if (!parentBody) return joint;  // the hips: free in the world, driven toward the animation
    joint->connectedBody = parentBody;
    // Twist about the bone (the body's y axis) is the joint's x, so the two
    // swings stay well inside the range where the joint's angles are unique.
    joint->axis = kUp;
    // Must not be parallel to axis, since together they define the joint's frame.
    joint->secondaryAxis = kRight;
    joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
    joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = ConfigurableJointMotion::Limited;
    joint->lowAngularXLimit = -settings_.twistLimit;
    joint->highAngularXLimit = settings_.twistLimit;
    joint->angularYLimit = joint->angularZLimit = settings_.swingLimit;
    return joint;
  }

  // The body is posed before its shape and joint are added, as both depend on where it stands.
  // Storing the rigidbody in bodies_ is what lets later limbs find it as their parent.
  PuppetMuscle makeMuscle(int limb, Transform& puppet) {
    Transform& bone = *bones_.bone(limb);
    SceneObject* body = SceneObject::create(bone.object().name(), &puppet);
    body->setLayer(settings_.layer);
    body->transform().setPositionAndRotation(bone.position(), bodyRotation(limb));
    auto* rigidbody = body->addComponent<Rigidbody>();
    rigidbody->setMass(partOf(limb).massShare * massScale_);
    rigidbody->setAngularDrag(1.0f);
    addShape(limb, *body);
    ConfigurableJoint* joint = addJoint(limb, *body);
    bodies_[static_cast<size_t>(limb)] = rigidbody;
    PuppetMuscle m;
    m.target = &bone;
    m.joint = joint;
    m.group = partOf(limb).group;
    return m;
  }

  // Held by reference, so a Build must not outlive the arguments of build, which uses it within a
  // single expression.
  const BipedRagdollReferences& bones_;
  const BipedRagdollSettings& settings_;
  // Indexed by limb number; an entry stays null for the root, for missing bones and for limbs not
  // yet made.
  std::array<Rigidbody*, BipedRagdollReferences::kCount> bodies_{};
  Vec3 forward_{kForward};
  Vec3 up_{kUp};
  float hipWidth_ = 0.2f;
  float massScale_ = 1.0f;
};

}  // namespace

RagdollPuppet* BipedRagdollBuilder::build(const BipedRagdollReferences& bones, Transform& parent,
                                          const BipedRagdollSettings& settings) {
  return Build(bones, settings).run(parent);
}

}  // namespace engine
