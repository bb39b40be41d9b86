/*
 * Edits a line's points and end colours and computes its world-space bounds. Points are stored as
 * given, in world or object space, and bounds() converts them according to `useWorldSpace`.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const TypeRegistration<LineRenderer, Renderer> registration("LineRenderer", [](auto& t) {
  t.field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("loop", &LineRenderer::loop)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("widthMultiplier", &LineRenderer::widthMultiplier)
      .field("colorGradient", &LineRenderer::colorGradient)
      .field("positions", &LineRenderer::positions);
});

}  // namespace

// The clamp comes before the cast, as -1 would turn into an enormous size_t. Growing keeps the
// existing points; shrinking drops the last ones.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0.0f)); }

Vec3 LineRenderer::getPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::error("Line \"" + object().name() + "\": point " + std::to_string(index) + " is outside its " +
               std::to_string(positionCount()) + " points");
    return Vec3(0.0f);
  }
  return positions[static_cast<size_t>(index)];
}

void LineRenderer::setPosition(int index, const Vec3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::error("Line \"" + object().name() + "\": point " + std::to_string(index) + " is outside its " +
               std::to_string(positionCount()) + " points");
    return;
  }
  positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::setEnds(const Color& start, const Color& end) {
  // Colour and alpha are separate key tracks, so each end is given to both. Keys in between are
  // lost.
  colorGradient.setKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

// The other end is evaluated before the keys are replaced: a red-green-blue gradient given a white
// start becomes white to blue.
void LineRenderer::setStartColor(const Color& color) { setEnds(color, endColor()); }
void LineRenderer::setEndColor(const Color& color) { setEnds(startColor(), color); }

Bounds LineRenderer::bounds() const {
  if (positions.empty()) return Bounds(transform().position(), Vec3(0.0f));
  const Mat4 toWorld = useWorldSpace ? Mat4(1.0f) : transform().localToWorldMatrix();
  // The box starts at the first point, not at the origin, which would otherwise be inside every
  // line's bounds.
  Bounds box(Vec3(toWorld * Vec4(positions.front(), 1.0f)), Vec3(0.0f));
  for (const Vec3& p : positions) box.encapsulate(Vec3(toWorld * Vec4(p, 1.0f)));
  // Widths are in world units, so they are added after the transform. Widths 1 and 3 with
  // multiplier 2 give 6, which is 3 on each side.
  box.expand(std::max(startWidth, endWidth) * widthMultiplier);
  return box;
}

}  // namespace engine
