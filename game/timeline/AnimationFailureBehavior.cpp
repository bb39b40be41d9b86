/*
 * Records at the failure which state the animator was in, and uses it during the rewind to blend
 * back. fail has to run before setRecoverProgress, as it fills the hashes and the time the blend
 * reads.
 */
#include "game/timeline/AnimationFailureBehavior.h"

#include "engine/animation/Animator.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

namespace {
constexpr const char* kBaseLayer = "Base Layer.";
}

void AnimationFailureBehavior::fail(FailureContext& context) {
  PlayerFailureBehavior::fail(context);
  Character* c = context.player.get();
  if (!c) return;
  if (!isRemoteSwitchOn(&FeatureFlagsV2::forceAutoplayWithIk) && c->updater) {
    c->updater->autoplay = false;
    c->updater->autoplayWhenTouchDown = false;
  }
  engine::Animator* animator = c->animator.get();
  if (!animator) return;
  // Read before the trigger is set, so that the saved state is the one from the failure and not
  // the sad one.
  const engine::AnimatorStateInfo playing = animator->currentStateInfo();
  animator->setTrigger(animationTrigger);
  animator->applyRootMotion = true;
  animator->setSpeed(1.0f);
  toTime = playing.normalizedTime;
  toHash = engine::Animator::stringToHash(kBaseLayer + playing.clipName());
  fromHash = engine::Animator::stringToHash(kBaseLayer + animationTrigger);
  fromTime = -1.0f;
}

void AnimationFailureBehavior::setRecoverProgress(PlayerCharacter& player, float progress, float recoverDuration) {
  PlayerFailureBehavior::setRecoverProgress(player, progress, recoverDuration);
  engine::Animator* animator = player.animator.get();
  if (!animator) return;
  // A negative value marks a rewind not yet begun, so the first call captures the time and later
  // calls reuse it.
  if (fromTime < 0.0f) fromTime = animator->currentStateInfo().normalizedTime;
  const float rewound = progress * recoverDuration;
  if (rewound >= kBlendBackSeconds) return;
  // The source state is posed afresh on each call before the blend. At progress 0.1 of a 2 s
  // recovery, rewound is 0.2 and the blend weight 0.8.
  animator->play(fromHash, 0, fromTime);
  animator->update(0.0f);
  animator->crossFade(toHash, 1.0f, 0, toTime, rewound / kBlendBackSeconds);
}

}  // namespace vandoly
