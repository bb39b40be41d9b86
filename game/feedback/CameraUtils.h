#pragma once
// Blending of two framing presets by a ratio, and a few placements of the
// main camera. Static operations only.
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace vandoly {

class CameraMultiTargetDefinition;

class CameraUtils {
 public:
  // Blends `from` toward `to` on the rig of `from` by `time` (clamped to
  // 0..1). Presets that frame the same objects blend their values straight
  // into the rig; presets that frame different objects apply `from` and let
  // the rig fade toward `to`'s framing (CameraMultiTarget::fadeTo) until the
  // ratio reaches 1, where `to` is applied.
  static void blendCamera(float time, CameraMultiTargetDefinition& from, CameraMultiTargetDefinition& to);
  // The blend of the angles, paddings and smoothing into `current`; its
  // field of view and objects stay.
  static void blendCamera(float time, const CameraMultiTargetDefinition& from, const CameraMultiTargetDefinition& to,
                          CameraMultiTargetDefinition& current);
  // Puts `toOrient` `distance` units from `fromObject` toward `toObject`,
  // looking along that direction (world up).
  static void orientToFaceObject(engine::Transform& toOrient, const engine::Transform& fromObject,
                                 const engine::Transform& toObject, float distance);
  // The distances at which the half extents fill the view horizontally (x)
  // and vertically (y).
  static engine::Vec2 calculateLimits(const engine::Camera& aCam, float width, float height);
  // From the main camera's field of view and pitch; zero without a main camera.
  static engine::Vec3 getCameraPositionForBounds(float width, float height);
  // Moves the main camera (nothing without one).
  static void cameraToPlaneParallelToCameraPlane(float width, float height);
  static void cameraToBounds(const engine::Bounds& bounds);
};

}  // namespace vandoly
