/*
 * Builds an image's mesh: the base quad unless its type is Filled, otherwise just the part given
 * by fillAmount_, as a shortened quad or a triangle fan. The mesh is computed from the current
 * fields on each call; the setters only store a value and mark the graphic for redrawing.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {

void Image::setFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full image is no change and causes no
  // redraw.
  const float clamped = math::clamp01(amount);
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  setAllDirty();
}

void Image::setSprite(std::string name) {
  // Writing `sprite` directly stores the name but does not mark a redraw.
  sprite = std::move(name);
  setAllDirty();
}

void Image::populateMesh(UiMesh& mesh, const Rect& rect) {
  if (type != ImageType::Filled) {
    Graphic::populateMesh(mesh, rect);
    return;
  }
  // An empty fill adds no vertices at all, rather than a quad or fan without area.
  if (fillAmount_ <= 0.0f) return;
  Vec2 lo = rect.min(), hi = rect.max();
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // Origin 1 keeps the right edge fixed, other values the left. A width of 200 at 0.25 leaves
      // a strip 50 wide at that edge.
      if (fillOrigin == 1)
        lo.x = hi.x - rect.width * fillAmount_;
      else
        hi.x = lo.x + rect.width * fillAmount_;
      mesh.addQuad(lo, hi, color);
      return;
    case FillMethod::Vertical:
      if (fillOrigin == 1)
        lo.y = hi.y - rect.height * fillAmount_;
      else
        hi.y = lo.y + rect.height * fillAmount_;
      mesh.addQuad(lo, hi, color);
      return;
    default:
      populateRadial(mesh, rect);
      return;
  }
}

// A fan from the sweep's centre over the filled angle, clipped to the
// rectangle by projecting each ray onto its border.
void Image::populateRadial(UiMesh& mesh, const Rect& rect) const {
  float fullAngle = 360.0f, startAngle = -90.0f;  // degrees; 0 = +x, counter-clockwise
  Vec2 centre = rect.center();
  if (fillMethod == FillMethod::Radial90) {
    fullAngle = 90.0f;
    const Vec2 corners[4] = {rect.min(), {rect.x, rect.yMax()}, rect.max(), {rect.xMax(), rect.y}};
    // The modulo keeps the index within the four entries whatever value the content holds: 5 picks
    // entry 1.
    centre = corners[math::positiveModulo(fillOrigin, 4)];
    startAngle = 90.0f - 90.0f * static_cast<float>(math::positiveModulo(fillOrigin, 4));
  } else if (fillMethod == FillMethod::Radial180) {
    fullAngle = 180.0f;
    const Vec2 edges[4] = {{rect.center().x, rect.y},
                           {rect.x, rect.center().y},
                           {rect.center().x, rect.yMax()},
                           {rect.xMax(), rect.center().y}};
    const int origin = math::positiveModulo(fillOrigin, 4);
    centre = edges[origin];
    startAngle = 180.0f - 90.0f * static_cast<float>(origin);
  } else {
    // Origin 0 starts straight down, and each further origin turns the start 90 degrees
    // counter-clockwise: 1 is right, 2 is up.
    startAngle = -90.0f + 90.0f * static_cast<float>(math::positiveModulo(fillOrigin, 4));
  }
  // Angles grow counter-clockwise, so a clockwise fill sweeps negative.
  const float sweep = fullAngle * fillAmount_ * (fillClockwise ? -1.0f : 1.0f);
  if (fillMethod != FillMethod::Radial360 && fillClockwise) startAngle += fullAngle;
  // One step per 10 degrees or part of it: a full circle at 0.25 sweeps 90 degrees in 9 steps. The
  // count divides below, so it must not be 0.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 10.0f)));
  // At least as long as the diagonal, so a ray from a centre in the rectangle ends on or beyond
  // the border and clamping leaves it on an edge.
  const float reach = rect.width + rect.height;
  auto onBorder = [&](float degrees) {
    const float a = degrees * math::kDegToRad;
    Vec2 p = centre + Vec2(std::cos(a), std::sin(a)) * reach;
    return Vec2(math::clamp(p.x, rect.x, rect.xMax()), math::clamp(p.y, rect.y, rect.yMax()));
  };
  // Indices are offset by what the mesh already holds.
  const int first = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({Vec3(centre, 0.0f), color, Vec2(0.5f)});
  for (int i = 0; i <= steps; ++i)
    mesh.vertices.push_back(
        {Vec3(onBorder(startAngle + sweep * static_cast<float>(i) / static_cast<float>(steps)), 0.0f), color,
         Vec2(0.5f)});
  // Each triangle joins the centre (0) to two neighbouring border points. 9 steps use 10 border
  // points and add 27 indices.
  for (int i = 0; i < steps; ++i)
    for (int k : {0, i + 1, i + 2}) mesh.indices.push_back(first + k);
}

namespace {
const TypeRegistration<Image, Graphic> registration("Image", [](auto& t) {
  t.field("sprite", &Image::sprite)
      .field("type", &Image::type)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect)
      .property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
});
}  // namespace

}  // namespace engine
