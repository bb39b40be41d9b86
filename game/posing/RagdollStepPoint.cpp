/*
 * Carries a ragdoll step from the creation of its content to its removal. createSliders() finds
 * the puppet and starts createContent(), which generates the content, makes it live and lets the
 * puppet go limp. Deactivation fades the puppet back to the animation and starts
 * resetAndCalmPuppet(), which later calls reset(). These routines can outlast the attempt that
 * started them, so each one remembers a counter at its start and stops once reset() or a new
 * activation has changed it.
 */
#include "game/posing/RagdollStepPoint.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneHost.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/posing/PuppetUtils.h"
#include "game/posing/RagdollGuidePoint.h"
#include "game/posing/RagdollStepPointConfiguration.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RagdollStepPoint, DraggableStepPoint> registration("RagdollStepPoint", [](auto& t) {
  t.field("limbs", &RagdollStepPoint::limbs)
      .field("progressToFinish", &RagdollStepPoint::progressToFinish)
      .operation("forceDeactivate", &RagdollStepPoint::forceDeactivate);
});

}  // namespace

void RagdollStepPoint::forEachConfiguration(const std::function<void(RagdollStepPointConfiguration&)>& hook) {
  for (RagdollStepPointConfiguration* c : object().getComponents<RagdollStepPointConfiguration>()) hook(*c);
}

StepTimelineUpdater* RagdollStepPoint::playerUpdater() const { return player ? player->updater.get() : nullptr; }

// ---- the inputs ----

bool RagdollStepPoint::createSliders() {
  // The base has to accept first; otherwise no puppet is looked up and no content is generated.
  if (!DraggableStepPoint::createSliders()) return false;
  engine::Animator* animator = step && step->sequence ? step->sequence->getAnimator() : nullptr;
  engine::Transform* around = animator ? animator->transform().parent() : nullptr;
  puppet = around ? TransformUtils::find<engine::RagdollPuppet>(around, kSearchDepth) : nullptr;
  startRoutine(createContent());
  return true;
}

engine::Routine RagdollStepPoint::createContent() {
  // Taken before the first wait, so that a reset during the generation or a later wait is noticed
  // by comparison.
  const unsigned resets = resetCount_;
  engine::Ref<Step> owner = step;
  if (!owner) co_return;
  co_await owner->doAddRagdollStepPoint(this, true, limbs);
  if (resets != resetCount_) co_return;
  forEachConfiguration([this](RagdollStepPointConfiguration& c) { c.preconfigure(*this); });
  // Stays set while the content exists; reset() clears it.
  if (StepTimelineUpdater* updater = playerUpdater()) updater->requiredDelayedTick = true;
  // The first pass waits only for the end of the current frame, and the other two go to the next
  // frame first. With 3 passes the content goes live at the end of the third frame, counting the
  // current one.
  for (int i = 0; i < kLiveAfterFrames; ++i) {
    if (i > 0) co_await engine::nextFrame();
    co_await engine::endOfFrame();
  }
  if (resets != resetCount_) co_return;
  if (guidePointsContainer) guidePointsContainer->setActive(true);
  std::vector<RagdollGuidePoint*> found;
  TransformUtils::findAll<RagdollGuidePoint>(transform(), found, kSearchDepth);
  guidePoints.assign(found.begin(), found.end());
  if (puppet) puppet->setMappingWeight(1.0f);
  progressProvider = TransformUtils::find<ProgressProvider>(&transform(), kSearchDepth, true);
  // Runs after the guide points and the progress provider have been collected, so the hooks can
  // use both.
  forEachConfiguration([this](RagdollStepPointConfiguration& c) { c.postconfigure(*this); });
  co_await engine::waitSeconds(kLimpDelaySeconds);
  // Checked again because a reset may fall within the delay, and a puppet whose step is over must
  // not go limp.
  if (resets == resetCount_ && puppet) PuppetUtils::DOPinWeight(*puppet, 0.0f, kLimpSeconds);
}

// ---- completion ----

float RagdollStepPoint::getProgress() { return progressProvider ? 1.0f - progressProvider->getProgress() : 0.0f; }

// The provider counts down from 1, and getProgress() turns that round. With the default threshold
// a provider value of 0.2 gives 0.8 and finishes, while 0.25 gives exactly 0.75 and does not.
// Without a provider the progress is 0 and the decision falls to the base.
bool RagdollStepPoint::checkDeactivation() {
  return getProgress() > progressToFinish || DraggableStepPoint::checkDeactivation();
}

void RagdollStepPoint::forceDeactivate() {
  // Cleared first, so the flag is already off when the base deactivates the point.
  allowKilling = false;
  DraggableStepPoint::forceDeactivate();
}

bool RagdollStepPoint::setActive(bool b) {
  if (!DraggableStepPoint::setActive(b)) return false;
  if (b) {
    // Makes a delayed reset left over from the previous deactivation stop, so that it does not
    // remove the new attempt's content.
    ++activationCount_;
    return true;
  }
  if (puppet && !(player && player->dead)) {
    // The limp tween may still be driving the pin weight to 0 and would work against the return to
    // 1 started below.
    engine::Tweens::kill(puppet.get());
    PuppetUtils::DOMappingWeight(*puppet, 0.0f, kReturnSeconds);
    PuppetUtils::DOPinWeight(*puppet, 1.0f, kReturnSeconds);
  }
  startRoutine(resetAndCalmPuppet());
  return true;
}

engine::Routine RagdollStepPoint::resetAndCalmPuppet() {
  const unsigned activations = activationCount_;
  // At 1 s this outlasts the 0.5 s return, so the content is removed only after the puppet has
  // faded back.
  co_await engine::waitSeconds(kResetDelaySeconds);
  if (activations != activationCount_) co_return;
  reset();
  // Held locally, so that the puppet made Kinematic is the one set Active again even if the member
  // is reassigned during the wait.
  engine::Ref<engine::RagdollPuppet> calmed = puppet;
  if (!calmed) co_return;
  calmed->setMode(engine::PuppetMode::Kinematic);
  calmed->setPinWeight(1.0f);
  for (int i = 0; i < kCalmFrames; ++i) co_await engine::nextFrame();
  if (calmed && activations == activationCount_) calmed->setMode(engine::PuppetMode::Active);
}

bool RagdollStepPoint::reset() {
  // Raised before anything is removed, so that a createContent() still waiting stops at its next
  // check.
  ++resetCount_;
  // The hooks run before the container and the guide points go, so they can still reach the
  // content they tuned.
  forEachConfiguration([this](RagdollStepPointConfiguration& c) { c.cleanup(*this); });
  if (guidePointsContainer) engine::destroy(guidePointsContainer.get());
  guidePointsContainer = nullptr;
  guidePoints.clear();
  progressProvider = nullptr;
  if (StepTimelineUpdater* updater = playerUpdater()) updater->requiredDelayedTick = false;
  return DraggableStepPoint::reset();
}

}  // namespace vandoly
