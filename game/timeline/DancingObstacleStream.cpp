/*
 * Moves a stream of lines and tests the player against a collider copy of one line at a time.
 * onStart gathers the lines, builds the container and picks the first line; onUpdate then moves
 * the stream and calls advanceLine when the current line is passed. setNextLine rebuilds the
 * container and moves the shadow, and the relays on the container recolour that shadow through the
 * two collision handlers.
 */
#include "game/timeline/DancingObstacleStream.h"

#include <algorithm>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"
#include "game/components/TriggerEventOnCollision.h"
#include "game/timeline/DancingObstacleLine.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void DancingObstacleStream::onStart() {
  std::vector<DancingObstacleLine*> found;
  TransformUtils::findAll<DancingObstacleLine>(transform(), found, kSearchDepth);
  lines.assign(found.begin(), found.end());
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  player = level ? level->player : nullptr;
  // Needs level and player, as its parent and as the relays' filter, and must come before
  // advanceLine, which fills the container only if it exists.
  createColliderContainer();
  advanceLine();
}

// Two relays that hear only the player's parts: one for touching, one for leaving.
void DancingObstacleStream::createColliderContainer() {
  engine::SceneObject& container =
      *engine::SceneObject::create("ColliderContainer", level ? &level->transform() : nullptr);
  colliderContainer = &container;
  engine::Transform* playerRoot = player ? &player->transform() : nullptr;
  auto* touching = container.addComponent<TriggerEventOnCollision>();
  touching->optionalTargetParent = playerRoot;
  // Stay events set red again while contact lasts, so when one part leaves and turns the shadow
  // green, another part still touching turns it back.
  touching->triggerOnStay = true;
  touching->listenres.add(this, &DancingObstacleStream::handleCollisionEnter);
  auto* leaving = container.addComponent<TriggerEventOnCollision>();
  leaving->optionalTargetParent = playerRoot;
  leaving->triggerOnEnter = false;
  leaving->triggerOnExit = true;
  leaving->listenres.add(this, &DancingObstacleStream::handleCollisionExit);
  // Kinematic, so gravity and contacts don't move the container.
  container.addComponent<engine::Rigidbody>()->setIsKinematic(true);
}

float DancingObstacleStream::playerZ() const {
  if (!player) return 0.0f;
  return (player->animator ? player->animator->transform() : player->transform()).position().z;
}

// One update passes at most one line: if two lines have fallen behind the player, the second is
// dropped on the following update.
void DancingObstacleStream::onUpdate() {
  if (!moving || !player || player->dead) return;
  transform().setPosition(transform().position() + speed * engine::Time::deltaTime());
  // Past the last line there is nothing left to pass.
  if (nextLine && nextLine->transform().position().z < playerZ()) advanceLine();
}

void DancingObstacleStream::advanceLine() {
  // Drops the current line together with entries whose object is gone; on the first call nextLine
  // is empty and nothing is dropped. With lines A, B, C and A current, B and C remain and B is
  // chosen, by list order and not by distance.
  if (nextLine) std::erase_if(lines, [this](const auto& l) { return l.get() == nextLine.get() || !l; });
  auto first = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.get() != nullptr; });
  setNextLine(first == lines.end() ? nullptr : first->get());
}

void DancingObstacleStream::setNextLine(DancingObstacleLine* line) {
  engine::SceneObject* container = colliderContainer.get();
  if (container) {
    // The container stays off while its contents are replaced, and remains off when there is no
    // line left.
    container->setActive(false);
    // Counts down because each destroyed child shifts the indices of those after it.
    for (int i = container->transform().childCount() - 1; i >= 0; --i)
      engine::destroyImmediate(&container->transform().child(i)->object());
  }
  nextLine = line;
  if (!line) {
    if (playerShadow) playerShadow->object().setActive(false);
    return;
  }
  if (container) {
    engine::Transform& source = line->transform();
    for (int i = 0; i < source.childCount(); ++i) {
      engine::SceneObject* clone = engine::instantiate(source.child(i)->object(), &container->transform(), true);
      if (clone) disableEverythingExceptColliders(clone->transform());
    }
  }
  if (playerShadow) {
    playerShadow->setParent(&line->transform(), true);
    // Zeroing local Z puts the shadow level with the line while X and Y are kept: (1, 0, 3)
    // becomes (1, 0, 0).
    engine::Vec3 p = playerShadow->localPosition();
    playerShadow->setLocalPosition({p.x, p.y, 0.0f});
  }
  if (container) container->setActive(true);
}

void DancingObstacleStream::disableEverythingExceptColliders(engine::Transform& t) {
  const std::function<void(engine::Transform&, int)> strip = [&strip](engine::Transform& at, int depth) {
    // Collected first and destroyed after the loop, since removing a component would disturb the
    // list being walked.
    std::vector<engine::Component*> doomed;
    for (const auto& c : at.object().components()) {
      if (auto* collider = dynamic_cast<engine::Collider*>(c.get()))
        collider->setIsTrigger(true);
      else if (!dynamic_cast<engine::Transform*>(c.get()))
        doomed.push_back(c.get());
    }
    for (engine::Component* c : doomed) engine::destroyImmediate(c);
    // The object at depth 0 is still stripped, so a start of 5 covers `t` and five levels below
    // it.
    if (depth == 0) return;
    for (int i = 0; i < at.childCount(); ++i) strip(*at.child(i), depth - 1);
  };
  strip(t, kSearchDepth);
}

void DancingObstacleStream::setShadowColor(const engine::Color& c) {
  engine::Renderer* renderer = playerShadow ? playerShadow->object().getComponent<engine::Renderer>() : nullptr;
  if (engine::Material* material = renderer ? renderer->material() : nullptr) material->setColor("_SpecColor", c);
}

void DancingObstacleStream::handleCollisionEnter() { setShadowColor(redColor); }

void DancingObstacleStream::handleCollisionExit() { setShadowColor(greenColor); }

}  // namespace vandoly
