#pragma once
// A step point that blends the camera rig from the previous camera point's
// preset to its own while the playhead runs through its lead-up, and keeps
// its preset past its step time until the next camera point's lead-up.
// It never holds the timeline: every camera point is evaluated on each move.
#include "engine/core/Ref.h"
#include "game/timeline/StepPoint.h"

namespace vandoly {

class CameraMultiTargetDefinition;
class StepRunnerLevel;

class CameraStepPoint : public StepPoint {
 public:
  static constexpr float kQuickCameraSmoothing = 0.075f;  // seconds, the cap under "quickCamera"

  engine::Ref<CameraStepPoint> prev;  // neighbours in the sequence, linked on its start
  engine::Ref<CameraStepPoint> next;
  engine::Ref<CameraMultiTargetDefinition> cameraDefinition;  // on the same object
  float lastActivatedRatio = -1.0f;
  engine::Ref<StepRunnerLevel> level;

  void onStart() override;
  // 0..1 through the lead-up, 1 past the step until the next point's lead-up,
  // else -1. Without a lead-up, the step time itself is -1: there is no ratio.
  float getActiveRatio(float globalTime);
  bool isActive(float globalTime) override { return getActiveRatio(globalTime) >= 0.0f; }
  // Fades on a new ratio only; false, so the sequence goes on to the next point.
  bool tryActivate(float globalTime) override;
  void fade(float ratio) override;
};

}  // namespace vandoly
