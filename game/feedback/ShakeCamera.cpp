/*
 * Adds decaying noise to the camera rig's local position and angles. Activation finds the rig and
 * loads the starting trauma; each update turns trauma into a strength and either shakes or removes
 * the remaining offset. The two _last fields record what is currently added to the transform, so
 * they must change together with it.
 */
#include "game/feedback/ShakeCamera.h"

#include <cmath>

#include "engine/core/MathCodecs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/runtime/Time.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/MainCameraRig.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ShakeCamera, engine::Behaviour> registration("ShakeCamera", [](auto& t) {
  t.field("trauma", &ShakeCamera::trauma)
      .field("_trauma", &ShakeCamera::_trauma)
      .field("_lastPosition", &ShakeCamera::_lastPosition)
      .field("_lastRotation", &ShakeCamera::_lastRotation)
      .field("TraumaExponent", &ShakeCamera::TraumaExponent)
      .field("MaximumAngularShake", &ShakeCamera::MaximumAngularShake)
      .field("MaximumTranslationShake", &ShakeCamera::MaximumTranslationShake)
      .field("camera", &ShakeCamera::camera)
      .operation("InduceStress", &ShakeCamera::InduceStress);
});

// Noise in −1..1 on one of the six fixed channels.
float channel(int seed, float s) { return 2.0f * engine::math::perlinNoise(static_cast<float>(seed), s) - 1.0f; }

// Takes three neighbouring seeds. Position starts at 0 and angles at 3, so the six axes use
// separate channels.
engine::Vec3 channels(int firstSeed, float s) {
  return {channel(firstSeed, s), channel(firstSeed + 1, s), channel(firstSeed + 2, s)};
}

}  // namespace

// Stress adds up but is capped: 0.8 plus 0.5 gives 1.
void ShakeCamera::InduceStress(float Stress) { _trauma = engine::math::clamp01(_trauma + Stress); }

engine::Transform* ShakeCamera::getTarget() const {
  CameraMultiTarget* rig = camera.get();
  return rig ? &rig->transform() : nullptr;
}

void ShakeCamera::onActivate() {
  camera = MainCameraRig::find();
  _trauma = trauma;
}

void ShakeCamera::onUpdate() {
  engine::Transform* target = getTarget();
  if (!target) return;
  // A trauma of 0.5 with exponent 2 gives 0.25. The exponent must be above 0, since pow(0, 0) is 1
  // and the shake would not end.
  const float strength = std::pow(_trauma, TraumaExponent);
  if (strength > 0.0f)
    shake(*target, strength);
  else
    takeOffLastOffset(*target);
}

void ShakeCamera::shake(engine::Transform& target, float strength) {
  const float s = engine::Time::time() * kNoiseSpeed;
  const engine::Vec3 position = MaximumTranslationShake * channels(0, s) * strength;
  const engine::Vec3 angles = MaximumAngularShake * channels(3, s) * strength;
  // Exchanges the old offset for the new one: with the rig at 10 and 0.3 applied, a new offset of
  // -0.1 moves the camera from 10.3 to 9.9.
  target.setLocalPosition(target.localPosition() + position - _lastPosition);
  target.setLocalRotation(engine::math::fromEuler(target.localEulerAngles() + angles - _lastRotation));
  _lastPosition = position;
  _lastRotation = angles;
  // Lowered after use, so the first frame shakes at the full starting trauma.
  _trauma = engine::math::clamp01(_trauma - engine::Time::deltaTime());
}

void ShakeCamera::takeOffLastOffset(engine::Transform& target) {
  const engine::Vec3 zero(0.0f);
  // With no offset applied this returns before the disable below, so an instance that starts with
  // zero trauma stays enabled and still reacts to InduceStress.
  if (_lastPosition == zero && _lastRotation == zero) return;
  target.setLocalPosition(target.localPosition() - _lastPosition);
  target.setLocalRotation(engine::math::fromEuler(target.localEulerAngles() - _lastRotation));
  _lastPosition = zero;
  _lastRotation = zero;
  setEnabled(false);
}

void ShakeCamera::onDeactivate() {
  if (CameraMultiTarget* rig = camera.get()) rig->setEnabled(true);
}

}  // namespace vandoly
