#pragma once
// A handle that shapes a mesh (a face, a body part). Its control point moves
// inside the union of its guide lines' boxes; each BlendShapeGuideLine below
// it (five levels deep) turns where the control point lies along it into the
// weights of a pair of blend shapes. The lines' targets (the authored shape)
// add up to one target in this point's space, and the remaining distance to
// it is the point's progress: 1 at the start, 0 within progressLeniency of
// the target. That target is meaningful only four ends of frame after the
// start, once every line has taken its mesh over.
//
// A touch-down farther than touchDistanceToPointToMove from the control
// point does not grab it. With onlyShowBlendShapesWhenTouchDown the lines'
// weights fade in over 0.25 s while it is held and out after.
//
// The first blend-shape cut scene of the level lends its progress provider:
// with an accumulated-movement provider, wiggling rather than reaching the
// target is the task, and that provider's value is this point's progress.
// Autocompletion is one-way: the control point glides onto the target and
// the touch plane is switched off.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "game/posing/GuidePoint.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class BlendShapeGuideLine;
class ProgressProvider;

class BlendShapeGuidePoint : public GuidePoint {
 public:
  static constexpr int kLineSearchDepth = 5;
  static constexpr int kCutSceneSearchDepth = 5;
  static constexpr int kTargetFrames = 4;  // ends of frame before the lines have settled
  static constexpr float kFallbackDistanceWithHints = 0.25f;
  static constexpr float kFallbackDistance = 0.5f;
  static constexpr float kVisibilityFadeSeconds = 0.25f;

  // ---- editor-set ----
  float touchDistanceToPointToMove = 0.5f;
  bool onlyShowBlendShapesWhenTouchDown = false;
  engine::Ref<engine::SceneObject> targetPositionTemplate;  // optional marker placed at the target
  bool ignoreProgress = false;  // left out of BlendShapeProgressProvider
  float progressLeniency = 0.1f;  // share of the starting distance that counts as reached
  float boundsMultiplier = 1.5f;
  bool snapToSolutionOnAutocomplete = true;
  engine::Ease progressEase = engine::Ease::Linear;

  // ---- run-time ----
  engine::Bounds bounds;
  std::vector<engine::Ref<BlendShapeGuideLine>> guideLines;
  std::vector<engine::Ref<BlendShapeGuideLine>> progressGuideLines;
  engine::Vec3 targetLocalPosition{0.0f};
  float originalLocalDistanceFromTarget = 0.0f;
  float progressLeniencyDistance = 0.0f;
  engine::Ref<ProgressProvider> progressProvider;

  void onStart() override;
  float getGuidePointSpriteScaleForProgress(float progress) override { return 0.9f + 0.1f * progress; }
  float getProgress() override;
  bool autocomplete(float duration) override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;
  void cancelTouch() override;
  using GuidePoint::snapToBounds;
  engine::Vec3 snapToBounds(engine::Vec3 position) override;

  // Measures the target again (after saved weights were restored).
  void computeTargetLocalPosition();
  void recalculateBounds();

 private:
  enum class LineSet { Progress, Autocomplete };
  engine::Vec3 sumOfLines(LineSet set, bool target) const;
  void refreshVisibility();
  engine::Routine doComputeTarget();
  engine::Routine doAdoptProvider();
  engine::Routine doSnapToSolution(float duration);

  engine::RoutineHandle targetRoutine_;
};

}  // namespace vandoly
