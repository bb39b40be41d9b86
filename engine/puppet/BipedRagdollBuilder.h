#pragma once
// Builds a biped ragdoll puppet on a character's bones: under `parent` (the
// character's parent, so the puppet sits beside the animated character) an
// object "Puppet" with a RagdollPuppet, and below it, flat, one body per bone
// named like the bone: a Rigidbody, a capsule (a ball for the head) along the
// bone, and a ConfigurableJoint to the parent body (the hips' joint is free in
// the world). Bodies start on the bones' positions, turned so that their y
// axis runs along the bone (the head keeps the bone's rotation).
//
//   BipedRagdollSettings settings;          // or read from content
//   RagdollPuppet* puppet = BipedRagdollBuilder::build(
//       BipedRagdollReferences::fromAnimator(*animator), *hero.parent(), settings);
//
// Bones: hips, head, upper and lower legs and arms are needed; spine, chest,
// hands and feet are optional (a missing one gets no body, its child hangs on
// the next body up). The root is the puppet's target root. Muscles come in
// limb order (hips first) with their groups: Hips, Spine (spine, chest),
// Head, Arm, Hand, Leg, Foot.
#include "engine/core/FieldCodec.h"
#include "engine/puppet/BipedRagdollReferences.h"

namespace engine {

class RagdollPuppet;

struct BipedRagdollSettings {
  float totalMass = 70.0f;     // kg, shared over the bodies by a body-part table
  float limbThickness = 0.18f; // capsule radius of arms and legs as a share of their length
  float swingLimit = 60.0f;    // degrees each joint may bend across the bone, either way (below 90)
  float twistLimit = 35.0f;    // degrees it may turn about the bone, either way
  int layer = 0;               // physics layer of every body

  static void describe(RecordBuilder<BipedRagdollSettings>& r) {
    r.field("totalMass", &BipedRagdollSettings::totalMass)
        .field("limbThickness", &BipedRagdollSettings::limbThickness)
        .field("swingLimit", &BipedRagdollSettings::swingLimit)
        .field("twistLimit", &BipedRagdollSettings::twistLimit)
        .field("layer", &BipedRagdollSettings::layer);
  }
};

class BipedRagdollBuilder {
 public:
  // Null, with one logged error naming the missing bone, when a needed bone
  // is empty.
  static RagdollPuppet* build(const BipedRagdollReferences& bones, Transform& parent,
                              const BipedRagdollSettings& settings = {});
};

}  // namespace engine
