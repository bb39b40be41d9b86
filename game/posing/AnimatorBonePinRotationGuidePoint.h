#pragma once
// Turns an animated bone by dragging a canvas handle: the handle's offset
// from its anchor, as a share of its drag radius, picks Euler offsets from
// two ranges (vertical and horizontal movement) that are added to the bone
// pin's starting rotation. The handle is tinted by progress and, close
// enough (below autocompletionThreshold), autocompletes through its
// progress behaviour, then fades out.
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/math/Types.h"
#include "game/common/RangedVector3.h"
#include "game/posing/GuidePoint.h"

namespace engine {
class RectTransform;
}

namespace vandoly {

class DraggableImage;
class PinAnimatorBone;

class AnimatorBonePinRotationGuidePoint : public GuidePoint {
 public:
  static constexpr float kAutocompleteSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 0.5f;

  engine::Ref<PinAnimatorBone> pin;
  RangedVector3 yRotationRange;  // Euler offsets for vertical handle movement
  RangedVector3 xRotationRange;  // and for horizontal movement
  engine::Ref<DraggableImage> draggableImage;    // run-time: from the control point
  engine::Vec3 originalRotation{0.0f};           // run-time: the pin's local Euler angles at start
  engine::Ref<engine::RectTransform> controlPointRt;  // run-time
  engine::Vec2 lastAnchoredPosition{0.0f};       // run-time
  engine::Gradient progressGradient;
  bool wasWithinAutocompletionArea = false;  // run-time

  void onStart() override;
  void onUpdate() override;

 private:
  void rotatePin();
  bool reportedNoRadius_ = false;
};

}  // namespace vandoly
