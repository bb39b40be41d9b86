#pragma once
// A point whose control point chases a target that the finger moves: a drag
// moves the target by the finger's deltas, a tap (lift within half a unit of
// the touch-down) sends it to the tap. The chase runs at no more than
// movementSpeed; once the finger is up the target glides back toward the
// point and the chase ends within half a unit. A target at the world origin
// means no target.
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {

class ChaseTouchGuidePoint : public GuidePoint {
 public:
  enum UpdateType { kPerFrame = 0, kLate = 1, kFixedStep = 2 };
  static constexpr float kTapDistance = 0.5f;
  static constexpr float kGlideFactor = 0.95f;

  float movementSpeed = 0.0f;  // units per second
  engine::Vec3 startWorldTouchPosition{0.0f};
  engine::Vec3 targetWorldTouchPosition{0.0f};  // zero = no target
  bool moveOnTap = true;
  int updateType = kFixedStep;

  void onUpdate() override;
  void onLateUpdate() override;
  void onFixedUpdate() override;
  void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) override;
  void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;
  void tick();
  void stopMoving();
  void resumeTouchAfterDelay(float delay);

 protected:
  // The variants differ in whether the target is snapped, the plane's
  // ignored axes are left out of the chase, and a resumed touch resets it.
  virtual engine::Vec3 snapTarget(engine::Vec3 previous, engine::Vec3 next) { (void)previous; return next; }
  virtual void onTouchToggledBeforeChase() {}
  virtual bool chaseRespectsIgnoredAxes() const { return true; }
  virtual bool resumeResetsTarget() const { return true; }

 private:
  engine::Routine doResumeTouch(float delay);
};

}  // namespace vandoly
