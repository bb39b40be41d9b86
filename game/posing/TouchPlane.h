#pragma once
// Maps the finger into the world for the guide points below it: projects the
// level's touch position through the main camera onto a plane (through this
// object's position, facing its forward axis) and re-broadcasts the world
// position and a scaled, capped world delta to its own listeners.
//
// The plane subscribes to the level's touch source on its first start, after
// the level's own arbitration listener. A touch-down re-projects the finger,
// so the first move after it reports a zero delta. A finger ray that misses
// the plane (parallel to it, or the plane behind the camera) keeps the last
// position and reports no move.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/posing/TouchListenerList.h"

namespace engine {
class Transform;
}

namespace vandoly {

class CameraMultiTarget;
class InputManager;
class Level;

class TouchPlane : public engine::Behaviour {
 public:
  using TouchToggleListeners = TouchListenerList<engine::Vec3, bool>;          // position, down
  using TouchMoveListeners = TouchListenerList<engine::Vec3, engine::Vec3>;  // position, delta

  // ---- fields ----
  engine::Vec3 movementForwardNormal{0.0f};  // camera-derived axes, filled by updateNormals
  engine::Vec3 touchPlaneUp{0.0f};
  engine::Vec3 touchPlaneRight{0.0f};
  engine::Ref<CameraMultiTarget> cameraMultiTarget;  // the main camera's rig, found on creation
  float movementScale = 1.0f;                        // multiplies every delta sent to listeners
  TouchMoveListeners touchMovementListeners;
  TouchToggleListeners touchToggleListeners;
  engine::Ref<Level> level;  // found on first start
  engine::Vec3 lastRawTouchPosition{0.0f};  // last ray hit, before the ignored axes
  engine::Vec3 lastTouchPosition{0.0f};
  engine::Vec3 lastSmoothedTouchPosition{0.0f};
  engine::Ref<InputManager> inputManager;
  engine::Ref<engine::Transform> debugPositionVisalizationObject;  // moved to the touch position for inspection
  bool smoothMovementDebugVisualizationObject = false;
  bool ignoreAxisX = false;  // freeze that world coordinate at the plane's own
  bool ignoreAxisY = false;
  bool ignoreAxisZ = false;
  float maxMovementDistancePerSecond = 0.0f;  // above 0: the position is smoothed toward the finger
  bool touchListenersEnabled = false;         // set: the plane never subscribes to the touch source
  bool started = false;
  bool ignoreTouches = false;
  bool initializeTouchDown = false;  // a finger already down at first start counts as this plane's touch-down
  float maxMovementDistancePerFrame = 5.0f;           // cap of one reported delta (unsmoothed)
  engine::Vec2 startTouchScreenPositionOffset{0.0f};  // added to the finger before projection
  engine::Vec3 startTouchWorldPositionOffset{0.0f};   // subtracted from the projection

  void onCreate() override;
  void onStart() override;
  void onActivate() override;
  void onDeactivate() override;
  void onUpdate() override;

  // The finger's world position on the plane; on a miss, lastTouchPosition.
  engine::Vec3 getTouchPositionOnPlane(engine::Vec2 screenPosition);

  virtual engine::Vec3 snapToBounds(engine::Vec3 position) { return snapToPlane(position); }
  virtual engine::Vec3 snapToPlane(engine::Vec3 position);
  // The touch source's toggle listener.
  virtual void handleTouchDown(bool touchDown);
  // The touch source's move listener; the delta is not used: the finger is
  // projected afresh.
  void handleTouchMoved(engine::Vec2 touchDelta);
  // Turns a world position into a delta for the listeners.
  virtual void handleTouchMoved(engine::Vec3 touchWorldPosition);

  void forceMove(engine::Vec3 touchWorldPosition) { handleTouchMoved(touchWorldPosition); }
  void fireTouchDown();
  bool isTouchDown() const;
  void notifyToggleListeners(engine::Vec3 position, bool down) { touchToggleListeners.invoke(position, down); }
  void refreshTouchPosition();
  // From now until the next touch-down the finger drives the plane as if it
  // had landed where the object lies on screen.
  void setOffset(const engine::Transform& worldObject);
  void updateNormals();

  void setIgnoreTouches(bool b) { ignoreTouches = b; }
  void setIgnoreAxisX(bool b) { ignoreAxisX = b; }
  void setIgnoreAxisY(bool b) { ignoreAxisY = b; }
  void setIgnoreAxisZ(bool b) { ignoreAxisZ = b; }
  void setMovementScale(float scale) { movementScale = scale; }

 protected:
  // The hit with the ignored axes applied; none when the ray misses.
  std::optional<engine::Vec3> projectTouch(engine::Vec2 screenPosition);

 private:
  void subscribe();
  void unsubscribe();
  void updateSmoothedPosition();
  void updateDebugObject();
};

}  // namespace vandoly
