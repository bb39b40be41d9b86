#pragma once
// A slow-motion bullet flying from its emitter at one limb of the player,
// along a ray-tested line (whose collision state tells whether it would hit):
// on start it creeps 0.4 of the way over 10 s; advance() releases it beyond
// the target and destroys it. Its contact kills like any obstacle's.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/posing/Limb.h"
#include "game/timeline/StepObstacle.h"

namespace vandoly {

class BulletEmitter;
class DrawLineRendererBetween;

class BulletObstacle : public StepObstacle {
 public:
  static constexpr float kCreepRatio = 0.4f;
  static constexpr float kCreepSeconds = 10.0f;
  static constexpr float kShootEffectSpeed = 0.1f;
  static constexpr float kReleasedRatio = 2.0f;

  Limb limb = Limb::Root;
  engine::Ref<BulletEmitter> emitter;
  engine::Ref<DrawLineRendererBetween> lineRenderer;
  engine::Ref<engine::Transform> bulletModel;
  engine::Vec3 positionOffset{0.0f};
  engine::Ref<PlayerCharacter> player;
  float currentDistanceRatio = 0.0f;  // 0 at the emitter, 1 at the limb
  engine::TweenHandle tween;

  void onStart() override;

  void moveToDistance(float ratio, float duration, engine::Ease ease);
  void advance(float destructionDelay);
  bool isColliding() const;
  void setDistanceRatio(float ratio);

 private:
  engine::Vec3 lineStart() const;
  engine::Vec3 lineEnd() const;
};

}  // namespace vandoly
