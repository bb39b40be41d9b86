/*
 * Runs a dance step in which the timeline keeps playing while the player tugs at the limbs.
 * setActive finds the dancer's IK and starts a routine that asks the step for guide points, shows
 * them and blends IK in. tryAdvanceBreakpoint carries the playhead to the step time and then
 * switches the point off, which starts the blend back to the animation and the delayed hiding of
 * the handles.
 */
#include "game/timeline/DancingStepPoint.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/posing/CancelOverlapingGuidePoints.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKUtils.h"
#include "game/posing/TouchPlane.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepSequence.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<DancingStepPoint, DraggableStepPoint> registration(
    "DancingStepPoint", [](auto& t) { t.field("types", &DancingStepPoint::types); });

}  // namespace

void DancingStepPoint::onCreate() {
  DraggableStepPoint::onCreate();
  if (leadUpDuration == 0.0f && step) leadUpDuration = step->getDuration();
}

bool DancingStepPoint::setActive(bool b) {
  // The base class reports whether the state changed, so a repeated call neither creates handles
  // nor starts a second blend out.
  if (!DraggableStepPoint::setActive(b)) return false;
  if (b) {
    engine::Animator* animator = step && step->sequence ? step->sequence->getAnimator() : nullptr;
    ik = animator ? animator->getComponent<engine::BipedIK>() : nullptr;
    createSliders();
  } else {
    handBackToAnimation();
  }
  return true;
}

bool DancingStepPoint::createSliders() {
  if (!DraggableStepPoint::createSliders()) return false;
  startRoutine(doCreateSliders());
  return true;
}

engine::Routine DancingStepPoint::doCreateSliders() {
  if (!step) co_return;
  co_await step->doAddDancingStepPoint(this, types);
  // Looked at only once the step's routine has finished. With no container, the IK weight is left
  // alone and guidePoints keeps its earlier contents.
  if (!guidePointsContainer) co_return;
  guidePointsContainer->setActive(true);
  if (ik) IKUtils::DOPositionWeight(*ik, 1.0f, kBlendSeconds);
  std::vector<IKGuidePoint*> found;
  TransformUtils::findAll<IKGuidePoint>(transform(), found, kGuidePointSearchDepth);
  guidePoints.assign(found.begin(), found.end());
}

// The playhead is only carried on: no lead-up warp and no waiting for input.
bool DancingStepPoint::tryAdvanceBreakpoint(float globalTime, float) {
  if (!active) return true;
  // Placed before the end test, so the last frame counts too: with a step time of 4 s, a call at
  // 3.9 returns false, and one at 4.02 leaves the playhead at 4.02 and completes the step.
  placePlayhead(globalTime);
  if (globalTime < getStepGlobalTime()) return false;
  setActive(false);
  notifyStepComplete();
  return true;
}

void DancingStepPoint::handBackToAnimation() {
  for (const engine::Ref<IKGuidePoint>& ref : guidePoints) {
    IKGuidePoint* point = ref.get();
    if (!point) continue;
    point->syncEffectorWithControlPointOnUpdate = true;
    if (auto* plane = point->getComponent<TouchPlane>()) plane->setEnabled(false);
    engine::BipedIKEffector* effector = point->effector();
    if (!effector || !point->ik) continue;
    // The weights are read once, as the start of the blend; the tween rewrites the effector on the
    // way, so reading them there would compound. A start of 0.8 gives 0.4 at v = 0.5.
    const float positionWeight = point->positionWeight;
    const float rotationWeight = effector->rotationWeight();
    // The lambda outlives this call, so it holds a Ref and skips its work if the point has gone by
    // then.
    engine::Ref<IKGuidePoint> held = point;
    engine::Tweens::value(1.0f, 0.0f, kBlendSeconds, [held, positionWeight, rotationWeight](float v) {
      if (engine::BipedIKEffector* e = held ? held->effector() : nullptr)
        e->pinToBone(positionWeight * v, rotationWeight * v);
    }).setTarget(point->ik.get());
  }
  if (guidePointsContainer) startRoutine(doHideHandles());
}

engine::Routine DancingStepPoint::doHideHandles() {
  co_await engine::waitSeconds(kHideDelaySeconds);
  if (guidePointsContainer) guidePointsContainer->setActive(false);
}

}  // namespace vandoly
