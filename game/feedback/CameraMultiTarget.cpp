/*
 * Turns a set of targets into a camera pose and eases the camera toward it. The update hooks and
 * the end-of-frame routine go through tickIn, which lets just the phase chosen in updateType reach
 * updateCamera. From there frame computes the pose from a camera, framing values and objects, a
 * fade preset may pull that pose toward its own, and moveTowards applies one damped step. The work
 * of a tick runs inside guarded, whose failure path empties _targets, and an empty _targets in
 * turn makes later ticks return at once. In play, onCreate supplies the camera and the transform
 * that the ticks use.
 */
#include "game/feedback/CameraMultiTarget.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/services/Application.h"
#include "game/feedback/CameraFraming.h"
#include "game/feedback/CameraMultiTargetDefinition.h"

namespace vandoly {
namespace {

using engine::Quat;
using engine::Vec3;
using Targets = std::vector<engine::Ref<engine::SceneObject>>;

constexpr float kDegToRad = 0.017453292f;
// The projection plane lies this far beyond the farthest target.
constexpr float kPlaneBeyondFarthest = 3.0f;
// The turn is smoothed this much slower than the move.
constexpr float kRotationSmoothFactor = 1.25f;

// Runs during static initialisation. A field or operation added to the class stays unknown to the
// registry until it is listed here; the running state in endOfFrameTicks_ is not listed.
const engine::TypeRegistration<CameraMultiTarget, engine::Behaviour> registration("CameraMultiTarget", [](auto& t) {
  t.field("fadeTo", &CameraMultiTarget::fadeTo)
      .field("fadeTime", &CameraMultiTarget::fadeTime)
      .field("Pitch", &CameraMultiTarget::Pitch)
      .field("Yaw", &CameraMultiTarget::Yaw)
      .field("Roll", &CameraMultiTarget::Roll)
      .field("PaddingLeft", &CameraMultiTarget::PaddingLeft)
      .field("PaddingRight", &CameraMultiTarget::PaddingRight)
      .field("PaddingUp", &CameraMultiTarget::PaddingUp)
      .field("PaddingDown", &CameraMultiTarget::PaddingDown)
      .field("FieldOfView", &CameraMultiTarget::FieldOfView)
      .field("MoveSmoothTime", &CameraMultiTarget::MoveSmoothTime)
      .field("MinMoveSmoothTime", &CameraMultiTarget::MinMoveSmoothTime)
      .field("_camera", &CameraMultiTarget::_camera)
      .field("_targets", &CameraMultiTarget::_targets)
      .field("paused", &CameraMultiTarget::paused)
      .field("updateType", &CameraMultiTarget::updateType)
      .field("objectToOrient", &CameraMultiTarget::objectToOrient)
      .field("updateCameraTransform", &CameraMultiTarget::updateCameraTransform)
      .field("maxPositionDampSpeed", &CameraMultiTarget::maxPositionDampSpeed)
      .field("maxRotationDampSpeed", &CameraMultiTarget::maxRotationDampSpeed)
      .field("updateCameraInEditor", &CameraMultiTarget::updateCameraInEditor)
      .field("originalFieldOfView", &CameraMultiTarget::originalFieldOfView)
      .operation("ClearTargets", &CameraMultiTarget::ClearTargets)
      .operation("alignCameraImmediately", &CameraMultiTarget::alignCameraImmediately)
      .operation("normalizeYaw", &CameraMultiTarget::normalizeYaw);
});

}  // namespace

// ---- targets and camera ----

void CameraMultiTarget::AddTargets(const Targets& objects) {
  // Joined in a separate list because `objects` may be the reference returned by GetTargets: a
  // vector must not insert its own range into itself. Duplicates are kept and do not change the
  // framing, which depends on the extremes alone.
  Targets joined = _targets;
  joined.insert(joined.end(), objects.begin(), objects.end());
  _targets = std::move(joined);
}

void CameraMultiTarget::ClearTargets() { _targets = Targets(); }

// An empty list is accepted and halts the rig, since updateCamera returns early without targets.
void CameraMultiTarget::SetTargets(Targets objects) { _targets = std::move(objects); }

// Changes which camera is measured and gets the field of view; objectToOrient, the transform that
// ticks move, stays as it was.
void CameraMultiTarget::setCamera(engine::Camera* camera) { _camera = camera; }

engine::Camera* CameraMultiTarget::getCamera() const { return _camera.get(); }

// ---- framing ----

PositionAndRotation CameraMultiTarget::TargetPositionAndRotation() const {
  const engine::Camera* camera = _camera.get();
  if (!camera) throw std::logic_error("CameraMultiTarget on \"" + object().name() + "\" has no camera");
  return TargetPositionAndRotation(*camera, _targets);
}

// Uses this rig's angles and paddings with the caller's camera and objects, so a pose can be asked
// for without touching _targets.
PositionAndRotation CameraMultiTarget::TargetPositionAndRotation(const engine::Camera& camera,
                                                                 const Targets& objects) const {
  return frame(camera, CameraFraming::of(*this), objects);
}

// Takes nothing from a rig's fields: angles, paddings and objects all come from the preset.
// updateCamera uses it for the far end of a fade.
PositionAndRotation CameraMultiTarget::TargetPositionAndRotation(const engine::Camera& camera,
                                                                 const CameraMultiTargetDefinition& definition) {
  return frame(camera, CameraFraming::of(definition), definition.cameraSceneObjects);
}

// Works in a space turned so that the view direction is +z, where fitting the targets splits into
// a horizontal and a vertical problem. Example with zero angles, no padding, a horizontal half
// angle of 45 degrees and targets at x −2 and 2, z 0: the plane is at z 3, the hits reach from −5
// to 5, the distance is 5 and the camera lands at z −2, where both targets sit exactly on the
// edges of the view.
PositionAndRotation CameraMultiTarget::frame(const engine::Camera& camera, const CameraFraming& framing,
                                             const Targets& objects) {
  if (objects.empty()) throw std::logic_error("CameraMultiTarget: there are no objects to frame");
  const float halfV = camera.fieldOfView * kDegToRad * 0.5f;
  // The camera's angle is vertical. The horizontal one follows through the tangents, not by
  // scaling the angle itself: 60 degrees at an aspect of 2 gives a half angle of about 49 degrees,
  // not 60.
  const float halfH = std::atan(std::tan(halfV) * camera.aspect());
  const Quat rotation = engine::math::fromEuler(framing.pitch(), framing.yaw(), framing.roll());
  const Quat toCameraSpace = engine::math::inverse(rotation);

  // In camera-aligned space the camera looks along +z.
  std::vector<Vec3> points;
  points.reserve(objects.size());
  float farthest = -engine::math::kInfinity;
  for (const auto& target : objects) {
    points.push_back(toCameraSpace * target->transform().position());  // throws for a destroyed target
    farthest = std::max(farthest, points.back().z);
  }
  // Without padding the plane's place cancels out: a plane 1 unit farther away widens each reach
  // by tan(half angle), which adds 1 to the distance as well, so planeZ − distance stays the same.
  const float planeZ = farthest + kPlaneBeyondFarthest;

  const ProjectionHits lr = ViewProjectionEdgeHits(points, ProjectionEdgeHits::LEFT_RIGHT, planeZ, halfH)
                                .AddPadding(framing.paddingRight(), framing.paddingLeft());
  const ProjectionHits tb = ViewProjectionEdgeHits(points, ProjectionEdgeHits::TOP_BOTTOM, planeZ, halfV)
                                .AddPadding(framing.paddingUp(), framing.paddingDown());
  // The axis that needs more room decides. The other one then has space to spare, shared evenly
  // because the camera is centred between its extremes.
  const float distance = std::max(RequiredCameraPerpedicularDistanceFromProjectionPlane(tb, halfV),
                                  RequiredCameraPerpedicularDistanceFromProjectionPlane(lr, halfH));
  const Vec3 aligned((lr.Min + lr.Max) * 0.5f, (tb.Max + tb.Min) * 0.5f, planeZ - distance);
  // The points were only rotated, not shifted, so rotating back is enough to reach world space.
  return {rotation * aligned, rotation};
}

ProjectionHits CameraMultiTarget::ViewProjectionEdgeHits(const std::vector<Vec3>& points, ProjectionEdgeHits alongAxis,
                                                         float projectionPlaneZ, float halfFovRad) {
  // Starts inverted so that the first point replaces both ends. At least one point is needed for a
  // finite result, which frame ensures by throwing on an empty list. The two extremes may come
  // from different targets.
  ProjectionHits extremes(-engine::math::kInfinity, engine::math::kInfinity);
  for (const Vec3& p : points) {
    const ProjectionHits hits = TargetProjectionHits(p, alongAxis, projectionPlaneZ - p.z, halfFovRad);
    extremes.Max = std::max(extremes.Max, hits.Max);
    extremes.Min = std::min(extremes.Min, hits.Min);
  }
  return extremes;
}

ProjectionHits CameraMultiTarget::TargetProjectionHits(const Vec3& point, ProjectionEdgeHits alongAxis,
                                                       float projectionPlaneDistance, float halfFovRad) {
  // Follows the two edges of the view cone from the point to the plane. A point at x 2, 3 units
  // before the plane with a half angle of 45 degrees, gives 5 and −1. Nearer targets have a longer
  // reach and so demand more room.
  const float reach = projectionPlaneDistance * std::tan(halfFovRad);
  const float across = alongAxis == ProjectionEdgeHits::LEFT_RIGHT ? point.x : point.y;
  return {across + reach, across - reach};
}

float CameraMultiTarget::RequiredCameraPerpedicularDistanceFromProjectionPlane(const ProjectionHits& hits,
                                                                               float halfFovRad) {
  // Half the extent over the tangent: hits at 5 and −5 with 45 degrees need a distance of 5. The
  // half angle must lie strictly between 0 and 90 degrees for this to be finite and positive.
  return (hits.Max - hits.Min) * 0.5f / std::tan(halfFovRad);
}

// ---- settings ----

float CameraMultiTarget::normalizeFieldOfView(float fov) const {
  // The default is returned unclamped; other values are limited, so 5 becomes 10 and 200 becomes
  // 150.
  return fov == 0.0f ? originalFieldOfView : engine::math::clamp(fov, 10.0f, 150.0f);
}

void CameraMultiTarget::normalizeYaw() {
  // The remainder, not repeated subtraction: a huge or infinite yaw would
  // never come down by steps of 360.
  if (!std::isfinite(Yaw)) return;
  // Ends in 0..360 with both ends allowed: 370 becomes 10, while 720 becomes 360 and not 0.
  if (Yaw > 360.0f) {
    const float r = std::fmod(Yaw, 360.0f);
    Yaw = r == 0.0f ? 360.0f : r;
  }
  // −90 becomes 270 and −360 becomes 0. fmod keeps the sign of its first argument, hence the added
  // turn.
  if (Yaw < 0.0f) {
    const float r = std::fmod(Yaw, 360.0f);
    Yaw = r < 0.0f ? r + 360.0f : 0.0f;
  }
}

// With a MoveSmoothTime of 0.1, a minimum of 0.15 gives 0.15, while a minimum of 0 leaves 0.1.
float CameraMultiTarget::getSmoothTime() const {
  return MoveSmoothTime < MinMoveSmoothTime && MinMoveSmoothTime > 0.0f ? MinMoveSmoothTime : MoveSmoothTime;
}

// ---- ticks ----

template <typename Step>
void CameraMultiTarget::guarded(const Step& step) {
  try {
    step();
  } catch (const std::exception& e) {
    // Dropping the targets after logging makes the next updateCamera return before it gets here,
    // so a lasting failure is logged once and not on every tick.
    engine::Log::error(std::string("Error updating CameraMultiTarget ") + e.what());
    ClearTargets();
  }
}

void CameraMultiTarget::updateCamera() {
  // Having no targets is a normal idle state and is sorted out here, because frame would throw and
  // log an error for it.
  if (_targets.empty() || paused || !updateCameraTransform) return;
  guarded([this] {
    const engine::Camera& camera = *_camera;
    // The framing measures the camera's present field of view. The value worked out below is
    // written at the end of moveTowards and so shapes the framing from the next tick on.
    PositionAndRotation goal = TargetPositionAndRotation(camera, _targets);
    float fov = normalizeFieldOfView(FieldOfView);
    // Both poses are complete framings, each with its own objects and paddings, and the results
    // are blended, not the inputs. The field of view follows the same ratio: 60 toward 40 at a
    // fadeTime of 0.25 gives 55.
    if (const CameraMultiTargetDefinition* fade = fadeTo.get()) {
      const PositionAndRotation second = TargetPositionAndRotation(camera, *fade);
      const float t = engine::math::clamp01(fadeTime);
      goal.Position += (second.Position - goal.Position) * t;
      goal.Rotation = engine::math::nlerp(goal.Rotation, second.Rotation, t);
      fov += (normalizeFieldOfView(fade->fieldOfView) - fov) * t;
    }
    moveTowards(goal, fov);
  });
}

void CameraMultiTarget::moveTowards(const PositionAndRotation& goal, float fov) {
  const float smooth = getSmoothTime();
  engine::Transform& moved = *objectToOrient;
  Vec3 velocity(0.0f);
  const Vec3 position = engine::math::smoothDamp(moved.position(), goal.Position, velocity, smooth,
                                                 maxPositionDampSpeed, engine::Time::deltaTime());
  Vec3 angularVelocity(0.0f);
  const Quat rotation = SmoothDampQuaternion(moved.rotation(), goal.Rotation, angularVelocity,
                                             smooth * kRotationSmoothFactor, maxRotationDampSpeed);
  moved.setPosition(position);
  moved.setRotation(rotation);
  _camera->fieldOfView = fov;
}

Quat CameraMultiTarget::SmoothDampQuaternion(const Quat& current, const Quat& target, Vec3& velocity, float smoothTime,
                                             float maxSpeed) {
  const Vec3 from = engine::math::toEuler(current);
  const Vec3 to = engine::math::toEuler(target);
  Vec3 angles;
  // Each angle is damped by itself, so maxSpeed limits each one separately. From 350 to 10 an
  // angle travels 20 degrees up through 360.
  for (int i = 0; i < 3; ++i)
    angles[i] =
        engine::math::smoothDampAngle(from[i], to[i], velocity[i], smoothTime, maxSpeed, engine::Time::deltaTime());
  return engine::math::fromEuler(angles);
}

// Moves the camera found on this object, not _camera or objectToOrient, and ignores paused,
// updateCameraTransform and fadeTo.
void CameraMultiTarget::alignCameraImmediately() {
  engine::Camera* camera = object().getComponent<engine::Camera>();
  if (_targets.empty() || !camera) return;
  guarded([this, camera] {
    const PositionAndRotation pose = TargetPositionAndRotation(*camera, _targets);
    camera->transform().setPosition(pose.Position);
    camera->transform().setRotation(pose.Rotation);
    camera->fieldOfView = normalizeFieldOfView(FieldOfView);
  });
}

// updateType is read at each call, so changing it while running moves the ticks to the new phase
// without a restart.
void CameraMultiTarget::tickIn(UpdateType phase) {
  if (updateType == phase) updateCamera();
}

void CameraMultiTarget::onFixedUpdate() { tickIn(UpdateType::PhysicsStep); }
void CameraMultiTarget::onUpdate() { tickIn(UpdateType::EveryFrame); }
void CameraMultiTarget::onLateUpdate() { tickIn(UpdateType::AfterAnimation); }

// Never returns by itself; onDeactivate ends it through the stored handle. Waiting comes first, so
// the first tick falls at the end of a frame and not inside onActivate.
engine::Routine CameraMultiTarget::doTickAtEndOfFrames() {
  while (true) {
    co_await engine::endOfFrame();
    tickIn(UpdateType::EndOfFrame);
  }
}

void CameraMultiTarget::onCreate() {
  // Outside play the references set in the editor stay untouched; in play they are replaced, with
  // a camera on this object preferred over the main one.
  if (!engine::Application::isPlaying()) return;
  engine::Camera* camera = object().getComponent<engine::Camera>();
  if (!camera) camera = engine::Camera::main();
  _camera = camera;
  objectToOrient = camera ? &camera->transform() : nullptr;
}

// Started on every activation rather than once at start, so a rig switched
// off and on again keeps its end-of-frame ticks.
void CameraMultiTarget::onActivate() { endOfFrameTicks_ = startRoutine(doTickAtEndOfFrames()); }

void CameraMultiTarget::onDeactivate() { stopRoutine(endOfFrameTicks_); }

}  // namespace vandoly
