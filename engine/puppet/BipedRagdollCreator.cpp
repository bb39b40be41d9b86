/*
 * Exposes the ragdoll builder as a component with editable bones and settings. mapFromAnimator can
 * fill the references before create hands them to the builder.
 */
#include "engine/puppet/BipedRagdollCreator.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/puppet/RagdollPuppet.h"

namespace engine {
namespace {

const TypeRegistration<BipedRagdollCreator, Component> registration("BipedRagdollCreator",
                                                                    &BipedRagdollCreator::describe);

}  // namespace

void BipedRagdollCreator::describe(TypeBuilder<BipedRagdollCreator>& t) {
  t.field("references", &BipedRagdollCreator::references)
      .field("settings", &BipedRagdollCreator::settings)
      .operation("mapFromAnimator", &BipedRagdollCreator::mapFromAnimator)
      .operation("create", &BipedRagdollCreator::create);
}

void BipedRagdollCreator::mapFromAnimator() {
  const Animator* animator = getComponent<Animator>();
  if (!animator) return;
  const BipedRagdollReferences mapped = BipedRagdollReferences::fromAnimator(*animator);
  // Only empty slots are written, so bones assigned by hand survive and repeated calls are
  // harmless to them.
  for (int limb = 0; limb < BipedRagdollReferences::kCount; ++limb)
    if (!references.bone(limb)) *references.slot(limb) = mapped.bone(limb);
}

void BipedRagdollCreator::create() {
  Transform* root = references.root.get();
  Transform* parent = root && root->parent() ? root->parent() : &transform();
  // The result is stored even when the build fails, so puppet() is then null rather than the
  // previous puppet.
  puppet_ = BipedRagdollBuilder::build(references, *parent, settings);
}

}  // namespace engine
