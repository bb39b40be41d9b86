/*
 * Places the line's two ends, the bullet and the shot effect on start, then moves the bullet by
 * tweening a single ratio. Both the slow creep and the later release go through moveToDistance(),
 * which feeds setDistanceRatio(). The line's end transforms are read afresh on each step, so the
 * bullet follows them if they move.
 */
#include "game/timeline/BulletObstacle.h"

#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/components/DrawLineRendererBetween.h"
#include "game/posing/PuppetUtils.h"
#include "game/timeline/BulletEmitter.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void BulletObstacle::onStart() {
  StepObstacle::onStart();
  player = level ? level->player.get() : nullptr;
  // Without an emitter nothing is placed and no tween starts, so the ratio stays 0.
  if (!emitter) return;
  const engine::Vec3 from = emitter->transform().position();
  transform().setPosition(from);
  if (lineRenderer && lineRenderer->from) lineRenderer->from->setPosition(from);
  engine::Transform* bone = player && player->animator ? PuppetUtils::getLimb(*player->animator, limb) : nullptr;
  if (lineRenderer && lineRenderer->to && bone) lineRenderer->to->setPosition(bone->position() + positionOffset);
  // Needs both ends placed above. Equal ends give no direction to look along; that is also the
  // case without a line renderer.
  if (bulletModel && lineEnd() != lineStart()) bulletModel->setRotation(engine::math::lookRotation(lineEnd() - lineStart()));
  if (engine::SceneObject* effect = emitter->createShootEffect()) {
    std::vector<engine::ParticleSystem*> systems;
    TransformUtils::findAll<engine::ParticleSystem>(effect->transform(), systems, TransformUtils::kDefaultDepth);
    // At 0.1, one second of particle time lasts ten seconds.
    for (engine::ParticleSystem* s : systems) s->main.simulationSpeed = kShootEffectSpeed;
  }
  moveToDistance(kCreepRatio, kCreepSeconds, engine::Ease::OutSine);
}

engine::Vec3 BulletObstacle::lineStart() const {
  return lineRenderer && lineRenderer->from ? lineRenderer->from->position() : transform().position();
}

engine::Vec3 BulletObstacle::lineEnd() const {
  return lineRenderer && lineRenderer->to ? lineRenderer->to->position() : transform().position();
}

void BulletObstacle::moveToDistance(float ratio, float duration, engine::Ease ease) {
  // Two live tweens would both write the ratio. The new one starts from the current ratio, so
  // there is no jump.
  tween.kill();
  tween = engine::Tweens::to([this] { return currentDistanceRatio; }, [this](float r) { setDistanceRatio(r); }, ratio,
                             duration)
              .setTarget(this)
              .setEase(ease);
}

void BulletObstacle::setDistanceRatio(float ratio) {
  currentDistanceRatio = ratio;
  // The ratio is not clamped: on a line from x 0 to x 10, 0.4 gives 4 and 2 gives 20.
  if (bulletModel) bulletModel->setPosition(lineStart() + (lineEnd() - lineStart()) * ratio);
}

void BulletObstacle::advance(float destructionDelay) {
  if (lineRenderer) lineRenderer->colorOnCollision = false;
  // Released at 0.4, the bullet passes the line's end after 0.6 / 1.6 = 0.375 of the delay.
  moveToDistance(kReleasedRatio, destructionDelay, engine::Ease::Linear);
  if (lineRenderer) engine::destroy(lineRenderer.get(), destructionDelay);
  if (bulletModel) engine::destroy(&bulletModel->object(), destructionDelay);
  engine::destroy(&object(), destructionDelay);
}

bool BulletObstacle::isColliding() const { return lineRenderer && lineRenderer->colliding; }

}  // namespace vandoly
