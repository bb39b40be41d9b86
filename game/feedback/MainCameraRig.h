#pragma once
// How the camera components reach the rig they steer: the CameraMultiTarget
// on a given camera, else on the main camera, looked up at the moment of use
// (a level may load before the game scene's camera, and the rig outlives
// levels). Also the two things most of them do with it: start a target list
// from the rig's own, and tween one of its numeric fields.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/CameraMultiTarget.h"

namespace vandoly {

class MainCameraRig {
 public:
  // The rig on `optionalCamera`, or on the main camera when it is none; null
  // when that camera is missing or carries no rig.
  static CameraMultiTarget* find(engine::Camera* optionalCamera = nullptr) {
    engine::Camera* camera = optionalCamera ? optionalCamera : engine::Camera::main();
    return camera ? camera->object().getComponent<CameraMultiTarget>() : nullptr;
  }

  // The rig's current targets in order when `keep`, else an empty list.
  static std::vector<engine::Ref<engine::SceneObject>> keptTargets(const CameraMultiTarget& rig, bool keep) {
    return keep ? rig.GetTargets() : std::vector<engine::Ref<engine::SceneObject>>{};
  }

  // A value tween of one float field of the rig, from its value when the
  // tween starts, the numeric way; it dies with the rig.
  static engine::Tweener<float>& tween(CameraMultiTarget& rig, float CameraMultiTarget::*field, float end,
                                       float duration) {
    return engine::Tweens::makeOn<float>(
        rig, [&rig, field] { return rig.*field; }, [&rig, field](float v) { rig.*field = v; }, end, duration);
  }
};

}  // namespace vandoly
