#pragma once
// A framing preset of the camera rig (CameraMultiTarget.h), placed in levels
// and on step points: three angles, four paddings, a field of view, a move
// smoothing and the objects to frame.
//
// Applying it copies the nine framing values into the rig at once, or, with
// a smoothTransitionDuration above 0, tweens eight of them (all but the field
// of view) from where the rig stands over that many seconds. A non-empty
// object list replaces the rig's targets at once in both cases; an empty one
// leaves them. Saving reads the rig back into the preset.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
}

namespace vandoly {

class CameraMultiTarget;

class CameraMultiTargetDefinition : public engine::Behaviour {
 public:
  // ---- editor-set fields: the framing, one to one with the rig's ----
  float pitch = 0.0f;  // degrees
  float yaw = 0.0f;
  float roll = 0.0f;
  float paddingLeft = 0.0f;  // world units
  float paddingRight = 0.0f;
  float paddingUp = 0.0f;
  float paddingDown = 0.0f;
  float fieldOfView = 0.0f;     // degrees; 0 = the rig's default of 60
  float moveSmoothTime = 0.0f;  // seconds
  // ---- the rest ----
  std::vector<engine::Ref<engine::SceneObject>> cameraSceneObjects;
  bool assignOnStart = false;
  bool orientCameraImmediatelyWhenAssigned = false;
  bool killTweenOnDisable = true;
  engine::Ref<engine::Camera> optionalCamera;  // none = the main camera
  float smoothTransitionDuration = 0.0f;       // seconds; above 0 applies through a transition
  float currentTransitionRatio = 0.0f;         // 0..1 of the running transition

  // The running transition.
  engine::TweenHandle tween;

  engine::Camera* getCamera() const;
  // The rig on getCamera(), or null.
  CameraMultiTarget* getCameraTarget() const;

  void assignToCamera();
  void assignTo(CameraMultiTarget* cameraMultiTarget, bool respectSmoothTransition);
  void saveCurrentCameraState(bool includeTargets);
  void swapPlaceholders();
  void addCameraObject(engine::SceneObject* object);
  void removeCameraObject(engine::SceneObject* object);
  void saveCameraSceneObjects();
  // A preset on no scene object with this framing and the same objects.
  std::unique_ptr<CameraMultiTargetDefinition> clone() const;
  // The objects below (to 5 levels) that carry an active CameraObject.
  void findChildCameraObjects();
  void orientCameraInEditor();

  void onStart() override;
  void onDeactivate() override;
  void onDestroy() override;

 private:
  void copyFramingTo(CameraMultiTarget& rig) const;
  void startTransition(CameraMultiTarget& rig);
};

}  // namespace vandoly
