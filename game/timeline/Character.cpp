/*
 * Finds a character's parts, then routes its success and failure to behaviour components. fail()
 * and succeed() ask a virtual getter for the behaviour, and the getters share lookUp(), which
 * picks one, combines several or adds a default. The sequence and timeline are reached through the
 * current updater, so reassigning it also changes where behaviours are looked up. The level and
 * its player are found by walking up the parents on each call.
 */
#include "game/timeline/Character.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/TransformUtils.h"
#include "game/flow/TemplateReferences.h"
#include "game/posing/PuppetUtils.h"
#include "game/timeline/AnimationSuccessBehavior.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/timeline/CompositePlayerFailureBehavior.h"
#include "game/timeline/CompositePlayerSuccessBehavior.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/RagdollFailureBehavior.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {
namespace {

// Each of the family's behaviours on the character's object, then on its
// sequence's (unless that is the same object); a composite of the family is
// left out. Looked up on every time change of a dead player's timeline, so
// it walks the components in place rather than collecting them.
template <typename Behaviour, typename Composite, typename Visit>
void forEachOfFamily(const Character& c, Visit&& visit) {
  // The visitor must not add or remove components, since the object's list is being iterated.
  const auto walk = [&visit](const engine::SceneObject& o) {
    for (const auto& component : o.components())
      if (auto* b = dynamic_cast<Behaviour*>(component.get()); b && !dynamic_cast<Composite*>(b)) visit(b);
  };
  walk(c.object());
  // Without an updater there is no sequence, and only the character's own object is walked. The
  // object comparison keeps a shared object from being visited twice.
  if (StepSequence* s = c.sequence(); s && &s->object() != &c.object()) walk(s->object());
}

// Counts first and changes components only after the walk has ended. For example, one behaviour on
// the character and two on the sequence give a composite of three, the character's first.
template <typename Behaviour, typename Composite>
Behaviour* lookUp(Character& c, Behaviour* (Character::*makeDefault)()) {
  Behaviour* first = nullptr;
  int count = 0;
  forEachOfFamily<Behaviour, Composite>(c, [&](Behaviour* b) {
    if (!first) first = b;
    ++count;
  });
  // The call through a member pointer is still virtual, so a subclass's own default is used.
  if (count == 0) return (c.*makeDefault)();
  if (count == 1) return first;
  Composite* composite = c.object().getComponent<Composite>();
  if (!composite) composite = c.object().addComponent<Composite>();
  // An existing composite is reused and refilled on each lookup, so it follows behaviours added or
  // removed since, and holds none twice.
  composite->behaviours.clear();
  forEachOfFamily<Behaviour, Composite>(c, [&](Behaviour* b) { composite->behaviours.emplace_back(b); });
  return composite;
}

}  // namespace

void Character::onCreate() {
  animator = TransformUtils::find<engine::Animator>(&transform(), kPartsSearchDepth);
  puppet = TransformUtils::find<engine::RagdollPuppet>(&transform(), kPartsSearchDepth);
  ik = TransformUtils::find<engine::BipedIK>(&transform(), kPartsSearchDepth);
}

void Character::onStart() {
  if (isRemoteSwitchOn(&FeatureFlagsV2::outlineCharacters)) outline();
  if (isRemoteSwitchOn(&FeatureFlagsV2::dontMaintainFootRotation) && ik) {
    // A weight of 0 stops the leg's IK from holding the foot's rotation; a missing limb is
    // skipped.
    for (engine::BipedLimbChain leg : {engine::BipedLimbChain::LeftLeg, engine::BipedLimbChain::RightLeg})
      if (engine::BipedIKLimb* limb = ik->limb(leg)) limb->setMaintainRotationWeight(0.0f);
  }
}

void Character::outline() {
  TemplateReferences* templates = CharacterTemplates::references();
  engine::Material* material = templates ? templates->characterMaterialWithOutline.get() : nullptr;
  auto* renderer = TransformUtils::find<engine::SkinnedMeshRenderer>(&transform(), kPartsSearchDepth);
  // The figure keeps its present material if the template or the renderer is missing.
  if (material && renderer) renderer->setSharedMaterial(material);
}

PlayerSuccessBehavior* Character::getSuccessBehavior() {
  return lookUp<PlayerSuccessBehavior, CompositePlayerSuccessBehavior>(*this, &Character::getDefaultSuccessBehavior);
}

PlayerFailureBehavior* Character::getFailureBehavior() {
  return lookUp<PlayerFailureBehavior, CompositePlayerFailureBehavior>(*this, &Character::getDefaultFailureBehavior);
}

// Adds a new component on every call, so it is meant for a lookup that found none.
PlayerSuccessBehavior* Character::getDefaultSuccessBehavior() {
  return object().addComponent<AnimationSuccessBehavior>();
}

PlayerFailureBehavior* Character::getDefaultFailureBehavior() {
  return object().addComponent<RagdollFailureBehavior>();
}

void Character::fail(FailureContext context) {
  if (dead) return;
  // Set before the behaviour runs, so a further hit raised while it runs returns at the test
  // above.
  dead = true;
  // The context is this call's own copy; a player set by the caller is overwritten.
  context.player = this;
  if (PlayerFailureBehavior* behaviour = getFailureBehavior()) behaviour->fail(context);
}

void Character::succeed() {
  if (PlayerSuccessBehavior* behaviour = getSuccessBehavior()) behaviour->succeed(*this);
}

void Character::resurrect() {
  // The updater goes off first, so it no longer drives the timeline while the body recovers.
  if (updater) updater->object().setActive(false);
  if (animator) animator->setSpeed(1.0f);
  if (engine::PuppetBehaviour* balance = puppetBehaviour()) balance->resurrect();
  if (engine::RagdollPuppet* body = puppet.get()) {
    // Both weights rise together over half a second, rather than snapping the body back into its
    // pose.
    PuppetUtils::DOMuscleWeight(*body, 1.0f, kResurrectDuration);
    PuppetUtils::DOPinWeight(*body, 1.0f, kResurrectDuration);
  }
}

engine::PuppetBehaviour* Character::puppetBehaviour() const {
  return TransformUtils::find<engine::PuppetBehaviour>(&transform(), kPartsSearchDepth);
}

engine::PuppetMuscle* Character::getMainMuscle() {
  if (!puppet) return nullptr;
  auto& muscles = puppet->muscles();
  auto it = std::find_if(muscles.begin(), muscles.end(),
                         [](const engine::PuppetMuscle& m) { return m.group == engine::MuscleGroup::Spine; });
  // Points into the puppet's own muscle list, so it should not be kept across changes to that
  // list.
  return it == muscles.end() ? nullptr : &*it;
}

StepSequence* Character::sequence() const { return updater ? updater->stepSequence.get() : nullptr; }

Timeline* Character::timeline() const { return updater ? updater->timeline() : nullptr; }

StepRunnerLevel* Character::enclosingLevel() const {
  return TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
}

PlayerCharacter* Character::levelPlayer() const {
  StepRunnerLevel* level = enclosingLevel();
  return level ? level->player.get() : nullptr;
}

engine::Transform* Character::effectParent() const {
  StepRunnerLevel* level = enclosingLevel();
  return level ? &level->transform() : nullptr;
}

}  // namespace vandoly
