/*
 * Each frame drops expired points, drifts the rest, adds a point if the object has moved far
 * enough, pins the head to the object and copies the list to the line. While running, points holds
 * one more entry than spawnTimes, because the head has no spawn time.
 */
#include "game/feedback/TrailRendererWithVelocity.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TrailRendererWithVelocity, engine::Behaviour> registration(
    "TrailRendererWithVelocity", [](auto& t) {
      t.field("lifetime", &TrailRendererWithVelocity::lifetime)
          .field("minimumVertexDistance", &TrailRendererWithVelocity::minimumVertexDistance)
          .field("velocity", &TrailRendererWithVelocity::velocity)
          .field("velocityMultiplier", &TrailRendererWithVelocity::velocityMultiplier)
          .operation("setVelocityMultiplier", &TrailRendererWithVelocity::setVelocityMultiplier);
    });

}  // namespace

void TrailRendererWithVelocity::onCreate() {
  line = getComponent<engine::LineRenderer>();
  if (line) line->useWorldSpace = true;
  points.assign(1, transform().position());
  showPoints();
}

void TrailRendererWithVelocity::onUpdate() {
  // Points are stamped in the order they are added and share one lifetime, so only the front can
  // be the next to expire.
  const float now = engine::Time::time();
  while (!spawnTimes.empty() && now > spawnTimes.front() + lifetime) RemovePoint();
  // The trail moves against velocity: 2 units per second over a 0.02 second frame shifts points by
  // -0.04.
  const engine::Vec3 drift = -velocity * engine::Time::deltaTime() * velocityMultiplier;
  for (size_t i = 1; i < points.size(); ++i) points[i] += drift;
  const engine::Vec3 here = transform().position();
  // With only the head left a point is added at once, so even a resting object keeps a line of two
  // points.
  if (points.size() < 2 || engine::math::distance(here, points[1]) > minimumVertexDistance) AddPoint(here);
  points[0] = here;
  showPoints();
}

void TrailRendererWithVelocity::AddPoint(engine::Vec3 position) {
  // Goes in behind the head; an empty list takes it as the head.
  points.insert(points.begin() + (points.empty() ? 0 : 1), position);
  spawnTimes.push_back(engine::Time::time());
}

void TrailRendererWithVelocity::RemovePoint() {
  if (!spawnTimes.empty()) spawnTimes.pop_front();
  if (points.size() > 1) points.pop_back();
}

void TrailRendererWithVelocity::showPoints() {
  if (line) line->positions.assign(points.begin(), points.end());
}

}  // namespace vandoly
