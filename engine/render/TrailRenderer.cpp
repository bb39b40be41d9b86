/*
 * Records the path of a moving object as timestamped points and derives the trail's box from them.
 * Activation adds it to the render system's trail list on top of the base renderer's registration,
 * and deactivation undoes both. Each advance() drops expired points from the front and may add one
 * at the back, so the points stay ordered from oldest to newest.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

const TypeRegistration<TrailRenderer, Renderer> registration("TrailRenderer", [](auto& t) {
  t.field("time", &TrailRenderer::time)
      .field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .field("emitting", &TrailRenderer::emitting)
      .field("startWidth", &TrailRenderer::startWidth)
      .field("endWidth", &TrailRenderer::endWidth)
      .field("colorGradient", &TrailRenderer::colorGradient)
      .operation("clear", &TrailRenderer::clear);
});

}  // namespace

Vec3 TrailRenderer::getPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3(0.0f);
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::onActivate() {
  Renderer::onActivate();
  if (RenderSystem* system = RenderSystem::current()) system->addTrail(*this);
}

void TrailRenderer::onDeactivate() {
  Renderer::onDeactivate();
  if (RenderSystem* system = RenderSystem::existing()) system->removeTrail(*this);
}

void TrailRenderer::advance() {
  // With a time of 5, a point made at 2 is removed once the clock passes 7. Expiry runs before the
  // emitting test, so a trail that stopped emitting still fades away.
  const float now = Time::time();
  while (!points_.empty() && points_.front().time + time < now) points_.pop_front();
  if (!emitting) return;
  const Vec3 head = transform().position();
  // An empty trail takes its first point at once; after that the object must have moved far enough
  // from the newest point.
  if (points_.empty() || math::distance(points_.back().position, head) >= minVertexDistance)
    points_.push_back({head, now});
}

Bounds TrailRenderer::bounds() const {
  // Without points the box has zero size at the object's position.
  if (points_.empty()) return Bounds(transform().position(), Vec3(0.0f));
  Bounds box(points_.front().position, Vec3(0.0f));
  for (const Point& p : points_) box.encapsulate(p.position);
  // The points mark only the centre line, so the box grows by the larger of the two widths.
  box.expand(std::max(startWidth, endWidth));
  return box;
}

}  // namespace engine
