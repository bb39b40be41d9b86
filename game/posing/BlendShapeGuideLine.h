#pragma once
// One axis of a blend-shape guide point: the local x axis of this object,
// from −0.5 (full negative shape) to +0.5 (full positive shape). Wherever the
// point's control point lies along it becomes the weights of a pair of blend
// shapes of `skinnedMeshRenderer` (blendShapeName + "_Pos"/"_Neg", or one
// shape on both sides when `centered`).
//
// At start the line takes the mesh over: the authored weights are
// remembered, set to 0, and (unless targetX is given) become the target, so
// the player starts from the neutral face and shapes the authored one.
// `progress` is the remaining distance to the target in line units, 0 within
// lenienceRatio of it, 1 at 0.5 units beyond that.
//
// A side without a shape (index −1) is never written and the control point
// cannot deflect the line towards it; its box is shrunk to 0.65 and moved a
// quarter line towards the side that has one. Every written weight is
// ratio × 100 × blendShapeScale (reversed: (1 − ratio) × ...).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace vandoly {

class BlendShapeGuidePoint;
class BlendShapeMap;

class BlendShapeGuideLine : public engine::Behaviour {
 public:
  static constexpr float kOneSidedBoxScale = 0.65f;
  static constexpr float kOneSidedBoxShift = 0.25f;  // line units towards the side with a shape

  // ---- editor-set ----
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  std::string blendShapeName;
  std::string positionBlendShapeName;
  std::string negativeBlendShapeName;
  bool centered = false;
  bool reversed = false;
  float lenienceRatio = 0.1f;
  float targetX = 0.0f;  // 0 = from the authored weights
  float blendShapeScale = 1.0f;
  bool ignoreProgress = false;
  bool forceIncludeInAutocomplete = false;
  bool avoidUpdatingBlendShapeIfControlPointUnchanged = true;

  // ---- run-time ----
  int positiveBlendShapeIndex = -1;
  int negativeBlendShapeIndex = -1;
  engine::Vec3 lastControlPointPosition{0.0f};
  engine::Ref<BlendShapeGuidePoint> point;
  engine::Bounds bounds;
  float originalPositiveBlendShapeValue = 0.0f;  // 0..100
  float originalNegativeBlendShapeValue = 0.0f;
  float progress = 1.0f;
  float ratio = 0.0f;  // −1..1
  engine::Ref<BlendShapeMap> map;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  virtual void setBlendShapeValue(int index, float value);

  float getProgress() const { return progress; }
  float getRatio() const { return ratio; }
  engine::Vec3 getTargetLocalPosition() const { return {targetX, 0.0f, 0.0f}; }
  engine::Vec3 getCurrentLocalPosition() const { return {clampedLocalX(), 0.0f, 0.0f}; }
  void setTargetX(float x) { targetX = x; }
  float getBlendShapeScale() const { return blendShapeScale; }
  void setBlendShapeScale(float s);

  void recalculateBounds();
  void updateBlendShapes();
  // Moves the control point to where the mesh's current weights put it.
  void syncControlPointWithBlendShapeValue();
  float transformBlendShapeWeightToRatio(float weight) const;
  float transformRatioToBlendShapeWeight(float r) const { return r * 100.0f * blendShapeScale; }

 private:
  void takeOverShape(const std::string& name, int& index, float& originalValue);
  float clampedLocalX() const;
  float weightOf(int index) const;
  engine::Vec3 controlPointPosition() const;
};

}  // namespace vandoly
