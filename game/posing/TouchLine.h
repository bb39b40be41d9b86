#pragma once
// A touch plane that holds the finger to a line: the line starts at this
// object's position and runs along its right axis; its up axis is the side
// direction. Only sideMovementToleranceScale of the sideways movement passes,
// and the same share of the movement beyond a soft end (the far end when
// length > 0; the start when avoidGoingBeyondLineStart), at most 2 × length
// beyond it. With length 0 a start end is hard: the point stops at the start.
//
// The ends are measured where the guide point's control point would be, from
// positionOffsetForSnappingEnds (the control point at touch-down); while that
// is zero the ends are not applied.
#include "engine/core/Ref.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {

class TouchLine : public TouchPlane {
 public:
  float sideMovementToleranceScale = 0.3f;
  bool allowSnapToLine = true;  // false: a plain touch plane
  bool avoidGoingBeyondLineStart = false;
  float length = 0.0f;  // along the right axis; 0 = no far end
  engine::Vec3 touchStartWorldPosition{0.0f};
  engine::Vec3 positionOffsetForSnappingEnds{0.0f};
  engine::Ref<engine::Transform> controlPoint;  // written by the guide point

  using TouchPlane::handleTouchMoved;
  void handleTouchDown(bool touchDown) override;
  void handleTouchMoved(engine::Vec3 touchWorldPosition) override;

  // The point of the line nearest to a world position.
  engine::Vec3 snapToLine(engine::Vec3 worldPosition);
  void setLineEnd(engine::Vec3 end);
  void avoidCrossingLineStart() { avoidGoingBeyondLineStart = true; }
  float getEndMovementToleranceScale() const { return sideMovementToleranceScale; }

 private:
  engine::Vec3 snapToEnds(engine::Vec3 p) const;
};

}  // namespace vandoly
