#pragma once
// The ordered chain of Steps of one animated thing (the player, an enemy, a
// moving obstacle), on the character's root object. On start it lays the
// steps end to end in global seconds, chains its camera and draggable step
// points and prepares each step's cross-fade from the one before; its
// Timeline then poses the character through the step under the playhead.
//
// Chain order: the `outgoing` links from the first step when it has any,
// otherwise the hierarchy order of the steps below (which then writes the
// links). A chain whose links lead back to an earlier step is logged and
// stops there.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/SceneObjectPlaceholder.h"

namespace vandoly {

class CameraStepPoint;
class CustomBehaviorStepPoint;
class DraggableStepPoint;
class Step;
class Timeline;

class StepSequence : public engine::Behaviour {
 public:
  engine::Ref<SceneObjectPlaceholder> animatorPlaceholder;  // names the animated object (optional)
  engine::Ref<engine::Animator> animator;
  float duration = 0.0f;  // seconds: the sum of the steps' cut durations
  engine::Ref<Timeline> timeline;
  engine::Ref<CustomBehaviorStepPoint> activeCustomBehaviorStepPoint;
  // Read by the characters when the timeline reaches its end.
  bool allowCompletingLevel = true;
  bool allowFailingLevel = true;

  void onCreate() override;
  void onStart() override { initializeSequence(); }

  void initializeSequence();
  std::vector<Step*> getSteps();
  Step* getFirstStep();
  void calculateGlobalTimes();
  float calculateDuration();
  float getDuration() const { return duration; }
  engine::Animator* getAnimator();
  // The chain as it stands: from the first active step below the sequence
  // along the first `outgoing` links, without relinking. The timeline walks
  // it every frame, so it is built in a buffer the sequence keeps: valid
  // until the next call.
  const std::vector<Step*>& chainFromFirstStep() const;

  // Step points of the chain, step by step in hierarchy order (depth 3 below
  // each step, active only). Each call walks the hierarchy.
  std::vector<CameraStepPoint*> getCameraStepPoints();
  std::vector<CustomBehaviorStepPoint*> getCustomBehaviorStepPoints();
  std::vector<DraggableStepPoint*> getDraggableStepPoints();
  // The chain's draggable points as last scanned, in chain order; the
  // player's updater reads them every frame.
  const std::vector<engine::Ref<DraggableStepPoint>>& draggableStepPointsOfChain() const {
    return draggableStepPoints_;
  }
  void scanCameraStepPoints();
  void scanDraggableStepPoints();
  // The last camera point whose range holds the global time, or none.
  CameraStepPoint* getActiveCameraStepPoint(float globalTime);

  // A step was posed: the camera and custom-behaviour points of the chain
  // react to the global time (optionalGlobalTime when above 0, else the
  // timeline's). The points are those found when the sequence last
  // initialised, so that this per-frame call walks no hierarchy.
  void handleStepMoved(Step& step, float stepNormalizedTime, float optionalGlobalTime);

  // After the level changed the steps at run time: relinks, re-lays and
  // re-poses at the timeline's last global time.
  void recalculateSequence();
  // Relinks the chain from the hierarchy and places every step (the first
  // too when orientFirstStep) where the one before it ends.
  void fixStepsOrientations(bool orientFirstStep);
  void orientStep(Step* lastStep, Step& nextStep, bool includingRotation);
  // Authoring: appends a child "Step" placed after the last step.
  Step& addStep();

 private:
  // The steps from `first` along the first `outgoing` links, into `chain`.
  void chainFrom(Step* first, bool reportLoop, std::vector<Step*>& chain) const;
  template <typename Point>
  std::vector<Point*> stepPointsOfChain();

  // The chain's points as last initialised, for the per-frame handleStepMoved.
  std::vector<engine::Ref<CameraStepPoint>> cameraStepPoints_;
  std::vector<engine::Ref<CustomBehaviorStepPoint>> customBehaviorStepPoints_;
  std::vector<engine::Ref<DraggableStepPoint>> draggableStepPoints_;
  mutable std::vector<Step*> chain_;  // chainFromFirstStep's buffer
};

}  // namespace vandoly
