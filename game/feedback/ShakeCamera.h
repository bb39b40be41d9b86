#pragma once
// One camera shake: smooth noise on the main camera's position and angles
// whose strength falls as its trauma runs out. It is never called: the game
// makes one instance from the shake template (TemplateReferences.shakeCamera)
// under the level whenever something hits hard, and it shakes from the moment
// it is active.
//
// Each frame it takes off the offset it applied last frame and puts on a new
// one, so it rides on top of the rig's own motion; the rig keeps pulling the
// camera back toward its framing meanwhile. All instances sample the same
// noise at the same time, so stacked instances move in step and add up.
// Trauma falls by the frame's scaled time (a trauma of 1 lasts a second);
// when it is spent the last offset comes off and the component disables
// itself. At a time scale of 0 nothing moves or decays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Transform;
}

namespace vandoly {

class CameraMultiTarget;

class ShakeCamera : public engine::Behaviour {
 public:
  static constexpr float kNoiseSpeed = 25.0f;  // noise samples per second of game time

  // ---- editor-set fields (the template's) ----
  float trauma = 0.0f;                          // trauma at activation, 0..1
  float _trauma = 1.0f;                         // current trauma; replaced on activation
  engine::Vec3 _lastPosition{0.0f};             // position offset applied by the last frame
  engine::Vec3 _lastRotation{0.0f};             // Euler offset (degrees) applied by the last frame
  float TraumaExponent = 1.0f;                  // strength = trauma ^ exponent
  engine::Vec3 MaximumAngularShake{5.0f};       // degrees per axis
  engine::Vec3 MaximumTranslationShake{0.75f};  // world units per axis
  engine::Ref<CameraMultiTarget> camera;        // found on activation: the main camera's rig

  void InduceStress(float Stress);
  // The rig's transform, or null without a rig.
  engine::Transform* getTarget() const;

  void onActivate() override;
  void onUpdate() override;
  void onDeactivate() override;

 private:
  void shake(engine::Transform& target, float strength);
  void takeOffLastOffset(engine::Transform& target);
};

}  // namespace vandoly
