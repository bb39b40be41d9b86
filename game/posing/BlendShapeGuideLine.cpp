/*
 * Turns the control point's place along this object's x axis into blend-shape weights and a
 * progress value. onStart takes the shapes over and settles the target; after that onUpdate stores
 * the control point's position and updateBlendShapes derives ratio, progress and weights from it.
 * The stored position is what all later steps read, so it must be refreshed before they run. A
 * shape index of -1 marks a side without a shape throughout.
 */
#include "game/posing/BlendShapeGuideLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/common/TransformUtils.h"
#include "game/posing/BlendShapeGuidePoint.h"
#include "game/posing/BlendShapeMap.h"

namespace vandoly {
namespace {

using L = BlendShapeGuideLine;

const engine::TypeRegistration<L, engine::Behaviour> registration("BlendShapeGuideLine", [](auto& t) {
  t.field("skinnedMeshRenderer", &L::skinnedMeshRenderer)
      .field("blendShapeName", &L::blendShapeName)
      .field("positionBlendShapeName", &L::positionBlendShapeName)
      .field("negativeBlendShapeName", &L::negativeBlendShapeName)
      .field("centered", &L::centered)
      .field("reversed", &L::reversed)
      .field("lenienceRatio", &L::lenienceRatio)
      .field("targetX", &L::targetX)
      .field("blendShapeScale", &L::blendShapeScale)
      .field("ignoreProgress", &L::ignoreProgress)
      .field("forceIncludeInAutocomplete", &L::forceIncludeInAutocomplete)
      .field("avoidUpdatingBlendShapeIfControlPointUnchanged", &L::avoidUpdatingBlendShapeIfControlPointUnchanged)
      .operation("setTargetX", &L::setTargetX)
      .operation("setBlendShapeScale", &L::setBlendShapeScale);
});

// Half the line's length: local x of ±0.5 corresponds to a ratio of ±1.
constexpr float kLineHalf = 0.5f;

}  // namespace

void BlendShapeGuideLine::onCreate() { point = TransformUtils::findParent<BlendShapeGuidePoint>(&transform(), true); }

// The shapes are taken over first because both the bounds and the weights depend on which indices
// were found. The control point's position is stored before updateBlendShapes, which reads it.
void BlendShapeGuideLine::onStart() {
  if (skinnedMeshRenderer) {
    map = skinnedMeshRenderer->object().getComponent<BlendShapeMap>();
    if (!map)
      engine::Log::error("BlendShapeGuideLine on \"" + object().name() + "\": \"" + skinnedMeshRenderer->object().name() +
                         "\" has no BlendShapeMap (put a BlendShapeModel above it); the line drives no shape");
    // A non-empty blendShapeName replaces both separate names.
    if (!blendShapeName.empty()) {
      positionBlendShapeName = centered ? blendShapeName : blendShapeName + "_Pos";
      negativeBlendShapeName = centered ? blendShapeName : blendShapeName + "_Neg";
    }
    takeOverShape(positionBlendShapeName, positiveBlendShapeIndex, originalPositiveBlendShapeValue);
    // When centered, both names are the same shape, so this call reads the 0 just written by the
    // one before, and the authored weight counts for the positive side only.
    takeOverShape(negativeBlendShapeName, negativeBlendShapeIndex, originalNegativeBlendShapeValue);
    // An authored positive weight of 60 gives a target of 0.3; a negative one of 80 gives -0.4.
    if (targetX == 0.0f)
      targetX = (originalPositiveBlendShapeValue - originalNegativeBlendShapeValue) / 100.0f * kLineHalf;
  }
  lastControlPointPosition = controlPointPosition();
  recalculateBounds();
  updateBlendShapes();
}

// When the name is empty or not in the map, the index stays as it was and no weight is touched.
void BlendShapeGuideLine::takeOverShape(const std::string& name, int& index, float& originalValue) {
  if (name.empty() || !map) return;
  const std::optional<int> found = map->tryGetBlendShapeIndex(name);
  if (!found) return;
  index = *found;
  originalValue = skinnedMeshRenderer->getBlendShapeWeight(index);
  skinnedMeshRenderer->setBlendShapeWeight(index, 0.0f);
}

void BlendShapeGuideLine::onUpdate() {
  const engine::Vec3 position = controlPointPosition();
  // The comparison is exact. While the control point rests, weights written by other code are left
  // alone.
  if (avoidUpdatingBlendShapeIfControlPointUnchanged && position == lastControlPointPosition) return;
  lastControlPointPosition = position;
  updateBlendShapes();
}

engine::Vec3 BlendShapeGuideLine::controlPointPosition() const {
  // A line outside any point stays at rest.
  if (!point || !point->controlPoint) return transform().position();
  return point->controlPoint->position();
}

float BlendShapeGuideLine::clampedLocalX() const {
  return engine::math::clamp(transform().inverseTransformPoint(lastControlPointPosition).x, -kLineHalf, kLineHalf);
}

// map is set in onStart, so an earlier call only stores the scale and the first update applies it.
void BlendShapeGuideLine::setBlendShapeScale(float s) {
  blendShapeScale = s;
  if (map) updateBlendShapes();
}

void BlendShapeGuideLine::recalculateBounds() {
  const auto* renderer = object().getComponent<engine::Renderer>();
  // Without a renderer the box is a unit cube around this object's origin, brought into world
  // space.
  bounds = renderer ? renderer->bounds() : engine::Bounds(engine::Vec3(0.0f), engine::Vec3(1.0f)).transformed(transform().localToWorldMatrix());
  const bool positiveOnly = positiveBlendShapeIndex >= 0 && negativeBlendShapeIndex < 0;
  const bool negativeOnly = negativeBlendShapeIndex >= 0 && positiveBlendShapeIndex < 0;
  if (!positiveOnly && !negativeOnly) return;
  bounds.setSize(bounds.size() * kOneSidedBoxScale);
  // The shift is given along the local x axis, so it follows the line's rotation and scale.
  const engine::Vec3 shift = transform().transformVector({kOneSidedBoxShift, 0.0f, 0.0f});
  bounds.center += positiveOnly ? shift : -shift;
}

void BlendShapeGuideLine::updateBlendShapes() {
  float x = clampedLocalX();
  // Stops at the centre on a side without a shape, so pulling that way changes neither ratio nor
  // progress.
  if ((negativeBlendShapeIndex < 0 && x < 0.0f) || (positiveBlendShapeIndex < 0 && x > 0.0f)) x = 0.0f;

  // With target 0.3 and lenience 0.1, x = 0 leaves 0.2 and a progress of 0.4, while x = 0.25 is
  // within the lenience and gives 0.
  const float d = targetX - x;
  float e = 0.0f;
  if (d < 0.0f) e = std::min(d + lenienceRatio, 0.0f);
  else e = std::max(d - lenienceRatio, 0.0f);
  progress = std::min(std::fabs(2.0f * e), 1.0f);
  ratio = 2.0f * x;

  const float pos = std::max(ratio, 0.0f);
  const float neg = std::max(-ratio, 0.0f);
  // Both sides write the same shape here, so only one write is made; writing the idle side too
  // would overwrite the value with 0.
  if (centered) {
    if (pos > 0.0f) setBlendShapeValue(positiveBlendShapeIndex, pos);
    else setBlendShapeValue(negativeBlendShapeIndex, neg);
    return;
  }
  if (positiveBlendShapeIndex >= 0) setBlendShapeValue(positiveBlendShapeIndex, pos);
  if (negativeBlendShapeIndex >= 0) setBlendShapeValue(negativeBlendShapeIndex, neg);
}

// A value of 0.25 at scale 1 writes 25, or 75 when reversed.
void BlendShapeGuideLine::setBlendShapeValue(int index, float value) {
  if (!skinnedMeshRenderer || index < 0) return;
  skinnedMeshRenderer->setBlendShapeWeight(index, transformRatioToBlendShapeWeight(reversed ? 1.0f - value : value));
}

float BlendShapeGuideLine::transformBlendShapeWeightToRatio(float weight) const {
  // A line hidden at scale 0 still stands for the mesh's weights at full scale.
  const float scale = blendShapeScale == 0.0f ? 1.0f : blendShapeScale;
  return weight / 100.0f / scale;
}

float BlendShapeGuideLine::weightOf(int index) const {
  return skinnedMeshRenderer && index >= 0 ? skinnedMeshRenderer->getBlendShapeWeight(index) : 0.0f;
}

// Weights of 50 and 0 at scale 1 give a ratio of 0.5, a quarter of the line's length. That offset
// is added to the control point's current position rather than replacing it.
void BlendShapeGuideLine::syncControlPointWithBlendShapeValue() {
  if (!point || !point->controlPoint) return;
  const float a = weightOf(positiveBlendShapeIndex) - weightOf(negativeBlendShapeIndex);
  ratio = transformBlendShapeWeightToRatio(a);
  const engine::Vec3 offset = transform().transformPoint({ratio * kLineHalf, 0.0f, 0.0f}) - transform().position();
  point->controlPoint->setPosition(point->controlPoint->position() + offset);
  // Storing the moved position lets onUpdate see the point as unchanged, so it need not write the
  // weights back.
  lastControlPointPosition = point->controlPoint->position();
}

}  // namespace vandoly
