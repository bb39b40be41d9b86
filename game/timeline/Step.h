#pragma once
// One animation segment of a character's StepSequence: a child object of the
// sequence whose animation record (AnimationMetaData, or a PoseMetaData to
// make one from) sits on it or below it.
//
// Times. A step's absolute time is its clip's normalised time 0..1 including
// the cut parts; the visible part runs from cutFrontTimeByTime to
// 1 − cutBackTimeByTime, and the zero-one relative range is that part
// renormalised to 0..1. Global times are seconds on the sequence's timeline,
// laid out by StepSequence::calculateGlobalTimes.
//
// Cuts that leave nothing visible (front + back ≥ 1) are logged when the step
// wakes up, and the step then plays uncut.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "engine/math/AnimationCurve.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"

namespace vandoly {

class AnimationMetaData;
class DancingStepPoint;
class IKStepPoint;
class PoseLevelGenerator;
class RagdollPoseLevelGenerator;
class RagdollStepPoint;
class StepSequence;

class Step : public engine::Behaviour {
 public:
  // The next step is the first element; an empty list ends the chain.
  std::vector<engine::Ref<Step>> outgoing;
  engine::Ref<Step> prev;  // neighbours written by setNext
  engine::Ref<Step> next;
  float overrideDuration = 0.0f;  // seconds; 0 = the animation's own duration
  // With an override: stretch the clip to it instead of playing at its own speed.
  bool scaleAnimationToFitDuration = false;
  float cutFrontTimeByTime = 0.0f;  // share of the step's own normalised time cut at the front
  float cutBackTimeByTime = 0.0f;   // and at the back
  engine::Ease ease = engine::Ease::Linear;  // Custom selects `curve`
  engine::AnimationCurve curve;
  engine::Ref<StepSequence> sequence;
  float globalTimeStart = 0.0f;  // seconds on the sequence's timeline
  float globalTimeEnd = 0.0f;
  float lastTime = 0.0f;  // the last step time given to setTime
  float debugTime = 0.0f;
  // The step time from which a pose step's origin pose is taken (0 = not set).
  float sliderCreationOriginNormalizedTime = 0.0f;
  bool avoidNotifyingTimelineChange = false;  // setTime leaves the sequence untold

  static constexpr float kEaseInversePrecision = 1e-6f;
  // A pose step's origin pose is taken this far into the step when no
  // sliding start names it, unless the step lasts kShortestPoseStep or less.
  static constexpr float kPoseOriginSeconds = 0.25f;
  static constexpr float kShortestPoseStep = 0.3f;
  static constexpr const char* kShortPoseStepError =
      "Issue: could be within fading duration range! The step is shorter than 0.3 sec";
  static constexpr int kEaseInverseMaxIterations = 1000;

  void onCreate() override;

  // The first record on or below the step (depth 5, active only); else the one
  // a PoseMetaData there makes; else, with allowCreating, a new child record
  // taken from the sequence's animator with no fade source; else none.
  AnimationMetaData* getAnimationMetaData(bool allowCreating);

  // Seconds: the override when non-zero, else the record's duration, else 0.
  float getDuration();
  // Seconds of the visible part.
  float getDurationWithCutBack();
  float convertStepAbsoluteTimeToZeroOneRelativeRange(float t) const;
  float convertZeroOneRelativeRangeToStepAbsoluteTime(float r) const;
  // Global seconds of an absolute step time.
  float getGlobalTime(float t) const;
  // The step's ease over its visible part, absolute time in and out.
  float applyEase(float t) const;
  // Solves the ease for v by bisection (kEaseInversePrecision, at most
  // kEaseInverseMaxIterations halvings); Linear is the identity.
  float applyEaseInverse(float v) const;
  // Global seconds of an absolute step time through the inverse ease: up to
  // a thousand ease evaluations, so callers cache it.
  float getGlobalTimeRespectingEaseVeryExpensiveCall(float t) const;

  virtual void setTime(float time);
  // Poses the character at a step time through the record, then tells the
  // sequence (optionalGlobalTime > 0 names the global time, else the
  // timeline's is used).
  virtual void setTime(float time, float optionalGlobalTime);
  // Links the next step and prepares its cross-fade from this one.
  void setNext(Step& step);
  // The next fade reads its source from the animator again.
  void handleLooped();

  // ---- pose-step content ----
  // Instantiates the prepared pose-generation objects and the guide-point
  // templates under an IK step point ahead of its lead-up; nothing when the
  // point already has its content (and no more guide points are asked for).
  void preCacheIKStepPoint(IKStepPoint& ikStepPoint);
  // Generates the point's guide points, snapshots, planes and progress from
  // this step's animation; `types` empty means every effector.
  engine::Routine doAddIKStepPoint(engine::Ref<IKStepPoint> ikStepPoint, bool avoidWaiting,
                                   std::vector<engine::BipedEffector> types);
  // Builds the point's inactive container of guide points, one per
  // guide-point template whose effector is in `types` (empty: all), driving
  // the solver the point has taken, and hands the container to the point.
  engine::Routine doAddDancingStepPoint(engine::Ref<DancingStepPoint> point, std::vector<engine::BipedEffector> types);
  // Runs the generator to its end and hands its container to the point.
  engine::Routine doGeneratePose(engine::Ref<IKStepPoint> point, engine::Ref<PoseLevelGenerator> poseGenerator,
                                 bool avoidWaiting);

  // Generates a ragdoll step point's guide points, snapshots, planes and
  // progress from this step's animation; `types` are the limbs to drag. A
  // point generating again reuses its generator and placement objects.
  engine::Routine doAddRagdollStepPoint(engine::Ref<RagdollStepPoint> ragdollStepPoint, bool avoidWaiting,
                                        std::vector<engine::BipedEffector> types);
  engine::Routine doGeneratePose(engine::Ref<RagdollStepPoint> point,
                                 engine::Ref<RagdollPoseLevelGenerator> poseGenerator, bool avoidWaiting);

  // The cuts in use: both 0 when they leave nothing visible.
  float cutFront() const;
  float cutBack() const;

 protected:
  void notifySequence(float time, float optionalGlobalTime);

 private:
  bool cutsLeaveNothing() const { return cutFrontTimeByTime + cutBackTimeByTime >= 1.0f; }
  void applyDurationOverride(AnimationMetaData& record) const;
};

}  // namespace vandoly
