#pragma once
// A point that the on-screen joystick walks over the ground: each frame the
// joystick's input times scale is tried as a step on the x-z plane; a step
// that would leave the ground (no ground within 5 units below, characters
// ignored) falls back to its x part, then its z part, so the point slides
// along walls and never walks off.
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Types.h"
#include "game/posing/GuidePoint.h"

namespace engine {
class Joystick;
}

namespace vandoly {

class JoystickGuidePoint : public GuidePoint {
 public:
  static constexpr float kRayLift = 0.5f;
  static constexpr float kRayLength = 5.0f;

  engine::Ref<engine::Joystick> joystick;
  float scale = 1.0f;
  engine::LayerMask characterLayerMask = engine::LayerMask::everything();  // every layer but "Character" once started
  engine::Vec3 lastPosition{0.0f};

  void onStart() override;
  void onUpdate() override;

 private:
  // Moves the control point onto the candidate when ground lies below it.
  bool tryMoveTo(const engine::Vec3& candidate);
};

}  // namespace vandoly
