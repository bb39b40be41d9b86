#pragma once
// A step point that lets the player pull a dancing character around without
// holding the timeline: while its step plays on at normal speed, full-body
// guide points on the chosen limbs (`types`, empty = every template of the
// "guidePointsTouchPlanes" slot) tug at the dancer. When the playhead
// reaches the step time the step completes, the limbs blend back to the
// animation over 0.5 s and the handles go 1 s later.
//
// Its window opens one step duration before the sliding start unless
// leadUpDuration is set. It runs once per activation window: a rewind does
// not offer it again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ik/BipedEffector.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/DraggableStepPoint.h"

namespace engine {
class BipedIK;
class SceneObject;
}  // namespace engine

namespace vandoly {

class IKGuidePoint;

class DancingStepPoint : public DraggableStepPoint {
 public:
  static constexpr float kBlendSeconds = 0.5f;      // IK in on activation, out after the step
  static constexpr float kHideDelaySeconds = 1.0f;  // after the step, until the handles go
  static constexpr int kGuidePointSearchDepth = 5;

  std::vector<engine::BipedEffector> types;  // editor-set

  // ---- run-time ----
  engine::Ref<engine::SceneObject> guidePointsContainer;
  engine::Ref<engine::BipedIK> ik;
  std::vector<engine::Ref<IKGuidePoint>> guidePoints;

  void onCreate() override;
  bool allowResettingWasActiveBeforeDuringReset() override { return false; }
  bool tryAdvanceBreakpoint(float globalTime, float deltaTime) override;
  bool setActive(bool b) override;
  bool createSliders() override;
  float getProgress() override { return 0.0f; }

 private:
  engine::Routine doCreateSliders();
  engine::Routine doHideHandles();
  void handBackToAnimation();
};

}  // namespace vandoly
