/*
 * Combines several guide lines into one draggable point whose progress is the distance between the
 * lines' current and target positions. onStart gathers the lines, then two routines finish the
 * setup some frames later: one measures the target and the starting distance, the other adopts the
 * level's progress provider. Touches decide whether the shapes are shown, by fading the scale of
 * each line. Autocompletion can also move the control point onto the solution, and the lines
 * follow it as they would a drag.
 */
#include "game/posing/BlendShapeGuidePoint.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/Level.h"
#include "game/posing/BlendShapeGuideLine.h"
#include "game/posing/TouchPlane.h"
#include "game/timeline/BlendShapeAccumulatedMovementProgressProvider.h"
#include "game/timeline/BlendShapeCutScene.h"
#include "game/timeline/BlendShapeProgressProvider.h"

namespace vandoly {
namespace {

using P = BlendShapeGuidePoint;

const engine::TypeRegistration<P, GuidePoint> registration("BlendShapeGuidePoint", [](auto& t) {
  t.field("touchDistanceToPointToMove", &P::touchDistanceToPointToMove)
      .field("onlyShowBlendShapesWhenTouchDown", &P::onlyShowBlendShapesWhenTouchDown)
      .field("targetPositionTemplate", &P::targetPositionTemplate)
      .field("ignoreProgress", &P::ignoreProgress)
      .field("progressLeniency", &P::progressLeniency)
      .field("boundsMultiplier", &P::boundsMultiplier)
      .field("snapToSolutionOnAutocomplete", &P::snapToSolutionOnAutocomplete)
      .field("progressEase", &P::progressEase)
      .operation("computeTargetLocalPosition", &P::computeTargetLocalPosition);
});

}  // namespace

// The lines are gathered first, since the bounds, the hiding and the target all work from these
// lists. Lines with ignoreProgress still shape the mesh and widen the bounds; they are only left
// out of the progress distance.
void BlendShapeGuidePoint::onStart() {
  GuidePoint::onStart();
  std::vector<BlendShapeGuideLine*> lines;
  TransformUtils::findAll<BlendShapeGuideLine>(transform(), lines, kLineSearchDepth);
  guideLines.assign(lines.begin(), lines.end());
  progressGuideLines.clear();
  for (BlendShapeGuideLine* line : lines)
    if (!line->ignoreProgress) progressGuideLines.emplace_back(line);
  recalculateBounds();
  if (onlyShowBlendShapesWhenTouchDown)
    for (const engine::Ref<BlendShapeGuideLine>& line : guideLines) line->setBlendShapeScale(0.0f);
  computeTargetLocalPosition();
  startRoutine(doAdoptProvider());
}

// Stops a measurement still waiting, so calling this again restarts the wait instead of running
// two routines side by side.
void BlendShapeGuidePoint::computeTargetLocalPosition() {
  stopRoutine(targetRoutine_);
  targetRoutine_ = startRoutine(doComputeTarget());
}

// Turns each line's local x offset into this point's space and adds them up. With unscaled lines
// along this point's x and y axes at 0.3 and -0.2, the sum is (0.3, -0.2, 0). The same sum serves
// for targets and current positions, which makes the two comparable.
engine::Vec3 BlendShapeGuidePoint::sumOfLines(LineSet set, bool target) const {
  engine::Vec3 sum{0.0f};
  bool any = false;
  if (set == LineSet::Autocomplete) {
    for (const engine::Ref<BlendShapeGuideLine>& line : guideLines) {
      if (!line || (line->ignoreProgress && !line->forceIncludeInAutocomplete)) continue;
      any = true;
      const engine::Vec3 local = target ? line->getTargetLocalPosition() : line->getCurrentLocalPosition();
      sum += transform().inverseTransformVector(line->transform().transformVector(local));
    }
    // The flag is tested rather than the sum, because offsets that cancel out or lie at 0 are a
    // valid result. With no line in this set, the progress lines are used instead.
    if (any) return sum;
  }
  for (const engine::Ref<BlendShapeGuideLine>& line : progressGuideLines) {
    if (!line) continue;
    const engine::Vec3 local = target ? line->getTargetLocalPosition() : line->getCurrentLocalPosition();
    sum += transform().inverseTransformVector(line->transform().transformVector(local));
  }
  return sum;
}

// A distance of 0.5 with a leniency of 0.2 is split into 0.4 to cover and 0.1 that already counts
// as reached.
engine::Routine BlendShapeGuidePoint::doComputeTarget() {
  // The lines may work out targetX in their own onStart, so the targets are read only after this
  // wait.
  for (int i = 0; i < kTargetFrames; ++i) co_await engine::endOfFrame();
  initialized = true;
  targetLocalPosition = sumOfLines(LineSet::Progress, true);
  const float distance = engine::math::distance(sumOfLines(LineSet::Progress, false), targetLocalPosition);
  originalLocalDistanceFromTarget = distance * (1.0f - progressLeniency);
  progressLeniencyDistance = distance * progressLeniency;
  if (targetPositionTemplate) {
    engine::SceneObject* marker = engine::instantiate(*targetPositionTemplate, &transform());
    marker->transform().setLocalPosition(targetLocalPosition);
  }
  // Reached when the point starts on its target or the leniency is 1. getProgress divides by this
  // distance, so a fallback takes its place.
  if (originalLocalDistanceFromTarget == 0.0f) {
    const bool hints = !FeatureFlags::Instance || FeatureFlags::Instance->useGreenCircleHints;
    originalLocalDistanceFromTarget = hints ? kFallbackDistanceWithHints : kFallbackDistance;
  }
}

engine::Routine BlendShapeGuidePoint::doAdoptProvider() {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  Level* level = TransformUtils::findParent<Level>(&transform(), true);
  BlendShapeCutScene* cutScene =
      level ? TransformUtils::find<BlendShapeCutScene>(&level->transform(), kCutSceneSearchDepth) : nullptr;
  // Without a cut scene, or with hints already off, the current provider stays in place.
  if (!cutScene || !allowGreenCircleHints) co_return;
  progressProvider = cutScene->progressProvider;
  ProgressProvider* provider = progressProvider.get();
  // Hints remain on for these two provider types only. A null provider fails both casts and turns
  // them off.
  allowGreenCircleHints = dynamic_cast<BlendShapeProgressProvider*>(provider) ||
                          dynamic_cast<BlendShapeAccumulatedMovementProgressProvider*>(provider);
}

// The first line's box starts the union, so no default box can widen it. With no lines the bounds
// shrink to a zero-size box at this object.
void BlendShapeGuidePoint::recalculateBounds() {
  bool first = true;
  for (const engine::Ref<BlendShapeGuideLine>& line : guideLines) {
    if (!line) continue;
    line->recalculateBounds();
    if (first) bounds = line->bounds;
    else bounds.encapsulate(line->bounds);
    first = false;
  }
  if (first) bounds = engine::Bounds(transform().position(), engine::Vec3(0.0f));
  bounds.setSize(bounds.size() * boundsMultiplier);
}

engine::Vec3 BlendShapeGuidePoint::snapToBounds(engine::Vec3 position) {
  return bounds.contains(position) ? position : bounds.closestPoint(position);
}

// An accumulated-movement provider replaces the distance measure and skips the easing.
float BlendShapeGuidePoint::getProgress() {
  if (auto* movement = dynamic_cast<BlendShapeAccumulatedMovementProgressProvider*>(progressProvider.get()))
    return movement->getProgress();
  const float m = engine::math::distance(targetLocalPosition, sumOfLines(LineSet::Progress, false));
  // With 0.4 to cover and a leniency of 0.1, a remaining distance of 0.3 gives 0.5, and 0.1 or
  // less gives 0.
  const float p = originalLocalDistanceFromTarget == 0.0f
                      ? 1.0f
                      : engine::math::clamp01((m - progressLeniencyDistance) / originalLocalDistanceFromTarget);
  return progressEase == engine::Ease::Linear ? p : engine::Easing::easedValue(0.0f, 1.0f, p, progressEase);
}

// The base class handles the touch first; one that lands farther from the control point than
// touchDistanceToPointToMove is then dropped. Visibility comes last because its goal depends on
// the final isTouchDown.
void BlendShapeGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  GuidePoint::handleTouchToggled(worldPosition, touchDown);
  if (touchDown && isTouchDown) {
    recalculateBounds();
    if (getTouchDistanceToControlPoint() > touchDistanceToPointToMove) isTouchDown = false;
  }
  refreshVisibility();
}

void BlendShapeGuidePoint::cancelTouch() {
  // Without a touch there is nothing to hide, and going on would restart the fades.
  if (!isTouchDown) return;
  isTouchDown = false;
  refreshVisibility();
}

void BlendShapeGuidePoint::refreshVisibility() {
  if (!onlyShowBlendShapesWhenTouchDown) return;
  const float goal = isTouchDown ? 1.0f : 0.0f;
  for (const engine::Ref<BlendShapeGuideLine>& ref : guideLines) {
    BlendShapeGuideLine* line = ref.get();
    if (!line) continue;
    // A fade still running towards the other goal would write the same scale, so it is ended
    // before the new one starts.
    engine::Tweens::kill(line);
    engine::Tweens::makeOn<float>(
        *line, [line] { return line->getBlendShapeScale(); }, [line](float s) { line->setBlendShapeScale(s); }, goal,
        kVisibilityFadeSeconds);
  }
}

// Returns true on every path, including when autocompletion is not allowed or already done and
// nothing is started.
bool BlendShapeGuidePoint::autocomplete(float duration) {
  if (!allowAutocomplete || autocompleted) return true;
  GuidePoint::autocomplete(duration);
  if (snapToSolutionOnAutocomplete) startRoutine(doSnapToSolution(duration));
  return true;
}

engine::Routine BlendShapeGuidePoint::doSnapToSolution(float duration) {
  co_await engine::endOfFrame();
  if (!controlPoint) co_return;
  // This set includes lines with forceIncludeInAutocomplete, so the control point also moves to
  // their targets although they do not count towards progress.
  const engine::Vec3 target = sumOfLines(LineSet::Autocomplete, true);
  engine::Ref<TouchPlane> plane = touchPlane;
  engine::Tweens::sequence()
      .append(engine::TransformTweens::localMove(*controlPoint, target, duration))
      .appendCallback([plane] {
        // The touch plane is switched off only once the move has ended, and may be gone by then,
        // hence the test.
        if (plane) plane->setEnabled(false);
      });
}

}  // namespace vandoly
