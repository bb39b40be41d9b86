#pragma once
// The base of every draggable point. The finger moves its control point by
// the world deltas of the nearest touch plane on its object or its ancestors
// (never places it at the finger: dragging is relative to where the finger
// landed), within the visible screen. It keeps the point's touch state and
// answers the progress and autocompletion questions of its circle, the step
// points and the progress measurements; a GuidePointProgressProviderBehavior
// on the object or below it can answer them instead.
//
// A touch-down on the plane reaches every point of the plane; the level's
// arbitration later keeps only the one nearest the finger (cancelTouch on
// the others). An autocompleted point takes no more touches but still
// records a lift.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace vandoly {

class GuidePointProgressProviderBehavior;
class TouchPlane;

class GuidePoint : public engine::Behaviour {
 public:
  static constexpr float kDefaultAutocompletionThreshold = 0.18f;

  // ---- fields ----
  engine::Ref<TouchPlane> touchPlane;  // when empty, the nearest on this object or above
  bool isTouchDown = false;  // the finger holds this point
  bool isTouchPaused = false;
  engine::Vec3 worldTouchPosition{0.0f};      // the plane's touch position at the last toggle
  engine::Ref<engine::Transform> controlPoint;  // made on creation when empty
  engine::Ref<engine::Rigidbody> controlPointRb;
  bool useRigidBodyWhenExissts = true;
  bool allowGreenCircleHints = true;  // the circle may evaluate, colour and autocomplete this point
  bool allowAutocomplete = true;
  bool initialized = false;  // set at the end of the third frame after the first start
  bool autocompleted = false;
  bool autocompleting = false;
  bool hideGuidePointSprite = false;
  bool makeKinematicWhenTouchLifted = true;  // the rigid body is kinematic while held
  engine::Ref<GuidePointProgressProviderBehavior> progressBehaviorBehavior;
  bool showOutline = false;
  bool allowAutocompleteWhenTouchDown = false;
  float autocompletionThreshold = kDefaultAutocompletionThreshold;

  // ---- the protocol ----
  void onCreate() override;
  virtual void replaceTouchPlane(TouchPlane* newTouchPlane);
  void onStart() override;
  virtual float getGuidePointSpriteScaleForProgress(float progress);
  // Remaining work: 1 = not moved toward the goal, 0 = reached.
  virtual float getProgress();
  virtual bool allowColoringGreenBasedOnProgress() { return true; }
  virtual bool autocomplete(float duration);
  void onActivate() override;
  void onDeactivate() override;
  void onFixedUpdate() override;
  virtual void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown);
  // This point lets go of the finger until the next touch-down; the plane
  // still holds it.
  virtual void cancelTouch() { isTouchDown = false; }
  virtual void setTouchPaused(bool b) { isTouchPaused = b; }
  virtual bool shouldForceUpdateSprite() { return false; }
  virtual engine::Vec3 snapToBounds(engine::Vec3 position) { return position; }
  virtual engine::Vec3 snapToBounds(engine::Vec3 position, engine::Vec3 touchDelta);
  virtual bool canAutocomplete();
  virtual void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta);

  // ---- helpers ----
  void initialieReferences();
  // The plane this point listens to: the given one, else the nearest on its
  // object or above (also before the point has first been activated).
  TouchPlane* findTouchPlane() const;
  bool isInitialized() const { return initialized; }
  void setHideGuidePointSprite(bool hidden) { hideGuidePointSprite = hidden; }
  void setShowGuidePointSprite(bool shown) { hideGuidePointSprite = !shown; }
  bool autocompleteBasedOnProgress(float duration);
  void autocompleteAfterShortDelay() { autocomplete(0.5f); }
  void triggerVibrationFeedbackForAutocompletion();
  // From the control point, snapped onto the plane, to the plane's last ray
  // hit; infinite without a plane.
  float getTouchDistanceToControlPoint() const;
  // The same without snapping, the plane's ignored axes left out.
  float getTouchDistanceToControlPointRespectIgnoredAxis() const;
  // Takes back the parts of a move that would carry the point off screen,
  // unless the move brings it back toward the screen.
  void snapToScreen(engine::Vec3& newPosition, const engine::Vec3& delta) const;

 private:
  engine::Routine doInitialize();
  void subscribe();
  void unsubscribe();
};

}  // namespace vandoly
