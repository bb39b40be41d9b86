#pragma once
// The camera rig on the main camera: keeps its targets in view.
//
// The look direction is fixed by Pitch, Yaw and Roll (degrees, the engine's
// Euler order). Each tick the rig frames every target from that direction:
// it projects the targets onto a plane 3 units beyond the farthest one, widens
// the projected extent by the four paddings (world units on that plane) and
// backs the camera off until the extent fits the camera's field of view. The
// camera then moves toward that pose by one critically damped step that starts
// from zero velocity every tick, so no motion state is kept between ticks.
//
// Other code steers the camera by writing the public fields between ticks:
// presets copy or blend into them, step points and movers turn the angles,
// touch handling pauses the rig or caps its damping speeds.
//
// Ticks happen in the phase named by updateType (the physics step by
// default). A tick that fails (a destroyed target, a fade preset with no
// objects) logs "Error updating CameraMultiTarget " + the error, drops every
// target and leaves the camera where it is until targets come again.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/common/PositionAndRotation.h"
#include "game/feedback/ProjectionHits.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace vandoly {

class CameraMultiTargetDefinition;
struct CameraFraming;

class CameraMultiTarget : public engine::Behaviour {
 public:
  enum class UpdateType {
    EveryFrame = 0,      // the per-frame update
    PhysicsStep = 1,     // the fixed physics step
    EndOfFrame = 2,      // the end of the frame
    AfterAnimation = 3,  // the late update after animation
  };
  enum class ProjectionEdgeHits {
    TOP_BOTTOM = 0,  // along the vertical axis
    LEFT_RIGHT = 1,  // along the horizontal axis
  };

  // ---- editor-set fields ----
  // Preset toward whose framing each tick blends, by fadeTime (used clamped
  // to 0..1); none = no blend.
  engine::Ref<CameraMultiTargetDefinition> fadeTo;
  float fadeTime = 0.0f;
  float Pitch = 0.0f;        // degrees about x
  float Yaw = 0.0f;          // degrees about y
  float Roll = 0.0f;         // degrees about z
  float PaddingLeft = 0.0f;  // world units on the projection plane
  float PaddingRight = 0.0f;
  float PaddingUp = 0.0f;
  float PaddingDown = 0.0f;
  // Vertical degrees; 0 = originalFieldOfView, else used clamped to 10..150.
  float FieldOfView = 0.0f;
  float MoveSmoothTime = 0.19f;                            // seconds
  float MinMoveSmoothTime = 0.0f;                          // seconds; a floor of the smoothing while positive
  engine::Ref<engine::Camera> _camera;                     // set on creation
  std::vector<engine::Ref<engine::SceneObject>> _targets;  // replaced wholesale, never edited in place
  bool paused = false;
  UpdateType updateType = UpdateType::PhysicsStep;
  engine::Ref<engine::Transform> objectToOrient;  // set on creation: the camera's transform
  bool updateCameraTransform = true;
  float maxPositionDampSpeed = engine::math::kInfinity;  // units per second
  float maxRotationDampSpeed = engine::math::kInfinity;  // degrees per second
  bool updateCameraInEditor = false;
  float originalFieldOfView = 60.0f;

  // Last framing pose applied while editing (no editor runs here).
  PositionAndRotation editorUpdatePositionAndRotation;

  // ---- targets ----
  void AddTargets(const std::vector<engine::Ref<engine::SceneObject>>& objects);
  void ClearTargets();
  void SetTargets(std::vector<engine::Ref<engine::SceneObject>> objects);
  const std::vector<engine::Ref<engine::SceneObject>>& GetTargets() const { return _targets; }

  void setCamera(engine::Camera* camera);
  engine::Camera* getCamera() const;

  // ---- framing (moves nothing) ----
  // Throws std::logic_error without a camera or without objects, and
  // engine::MissingReference for a destroyed object.
  PositionAndRotation TargetPositionAndRotation() const;
  PositionAndRotation TargetPositionAndRotation(const engine::Camera& camera,
                                                const std::vector<engine::Ref<engine::SceneObject>>& objects) const;
  // From the preset's angles, paddings and objects.
  static PositionAndRotation TargetPositionAndRotation(const engine::Camera& camera,
                                                       const CameraMultiTargetDefinition& definition);

  // Jumps the camera on the rig's own object to the framing at once.
  void alignCameraImmediately();
  float normalizeFieldOfView(float fov) const;
  void normalizeYaw();
  float getSmoothTime() const;
  // One tick; see the header comment.
  void updateCamera();

  // ---- the framing's steps ----
  static ProjectionHits ViewProjectionEdgeHits(const std::vector<engine::Vec3>& points, ProjectionEdgeHits alongAxis,
                                               float projectionPlaneZ, float halfFovRad);
  static ProjectionHits TargetProjectionHits(const engine::Vec3& point, ProjectionEdgeHits alongAxis,
                                             float projectionPlaneDistance, float halfFovRad);
  static float RequiredCameraPerpedicularDistanceFromProjectionPlane(const ProjectionHits& hits, float halfFovRad);
  // One damped step per Euler angle, along the shorter arc, over this
  // phase's frame time; `velocity` (degrees per second per angle) is updated.
  static engine::Quat SmoothDampQuaternion(const engine::Quat& current, const engine::Quat& target,
                                           engine::Vec3& velocity, float smoothTime, float maxSpeed);

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
  void onFixedUpdate() override;
  void onUpdate() override;
  void onLateUpdate() override;

 private:
  // The angles and paddings of `framing` (its smoothing is not used here).
  static PositionAndRotation frame(const engine::Camera& camera, const CameraFraming& framing,
                                   const std::vector<engine::Ref<engine::SceneObject>>& objects);
  void tickIn(UpdateType phase);
  // Runs `step`; a failure is logged and drops every target.
  template <typename Step>
  void guarded(const Step& step);
  void moveTowards(const PositionAndRotation& goal, float fov);
  // Ticks at the end of every frame while updateType asks for it then.
  engine::Routine doTickAtEndOfFrames();

  engine::RoutineHandle endOfFrameTicks_;
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::CameraMultiTarget::UpdateType> {
  using E = vandoly::CameraMultiTarget::UpdateType;
  static constexpr std::array<std::pair<const char*, E>, 4> names{{{"EveryFrame", E::EveryFrame},
                                                                   {"PhysicsStep", E::PhysicsStep},
                                                                   {"EndOfFrame", E::EndOfFrame},
                                                                   {"AfterAnimation", E::AfterAnimation}}};
};
}  // namespace engine
