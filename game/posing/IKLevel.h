#pragma once
// The level type of every posing level and the base of StepRunnerLevel. It
// owns the list of the level's guide points, holds the characters' full-body
// IK off for the first two frames (they show the pure animation, then get
// their authored weight back), settles overlapping touches so that one touch
// drives only the guide point nearest the finger, and finishes through the
// level's completion actions and handler.
//
// The arbitration listener joins the touch source on creation, before any
// touch plane (planes join on their first start), and decides one physics
// step after the touch-down, once every plane has told its points.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/flow/Level.h"

namespace engine {
class BipedIK;
}

namespace vandoly {

class CutScene;
class GuidePoint;

class IKLevel : public Level {
 public:
  std::vector<engine::Ref<GuidePoint>> guidePoints;  // collected; see updateGuidePoints
  bool cancelOverlappingGuide = true;                // arbitrate overlapping touches
  bool transitioningToFinish = false;                // on its way to its end; counts as finished
  engine::Ref<CutScene> currentCutScene;             // the segment activated last

  void onCreate() override;
  void onStart() override;
  bool isFinished() override { return transitioningToFinish || finished; }
  // The level's completion actions run, then, for a success, its completion
  // handler (when it has one) takes over or completion is requested.
  void handleFinished() override;
  // The HUD, made just before, takes the level's guide points and messages
  // (it lets go of its step buttons and tutorial box again at the finish).
  void startLevel() override { updateGuidePoints(); }

  // The touch-toggled listener of the arbitration.
  void handleTouchDown(bool touchDown);
  engine::Routine doCancelTouchesOverlapingGuides();
  void setCancelOverlappingTouches(bool b) { cancelOverlappingGuide = b; }
  // The HUD's circles are made again and the list holds every active guide
  // point below the level (depth 15), after guide points have been created.
  void updateGuidePoints();
  // A segment that activates becomes the current one; the HUD and the list
  // take its guide points.
  void handleCutSceneEnabled(CutScene& cutScene);
  void handleCutSceneDisabled(CutScene&) {}
  // On the way to the finish the HUD lets go of its step buttons and
  // tutorial box.
  void setTransitioningToFinish(bool b);
  engine::Routine doSetIkPositionWeight(engine::Ref<engine::BipedIK> ik, float weight);

 private:
  void collectGuidePoints(int depth);
  void tweenCameraToDefaultColor();
};

}  // namespace vandoly
