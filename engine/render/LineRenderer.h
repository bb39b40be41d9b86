#pragma once
// A polyline through `positions`, in world space or (useWorldSpace off) in
// the object's space, coloured along its length by `colorGradient` (start
// colour at 0, end colour at 1) and `startWidth` .. `endWidth` wide (world
// units, times `widthMultiplier`).
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  // ---- editor-set fields ----
  bool useWorldSpace = true;
  bool loop = false;  // joins the last point back to the first
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Gradient colorGradient;  // white
  std::vector<Vec3> positions;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points are at the origin; negative counts give 0.
  void setPositionCount(int count);
  // An index outside the points reads (0, 0, 0) / is ignored, with a logged error.
  Vec3 getPosition(int index) const;
  void setPosition(int index, const Vec3& position);
  void setPositions(std::vector<Vec3> points) { positions = std::move(points); }

  // The gradient's two ends. Setting one makes the gradient a two-key blend
  // from the start colour to the end colour (alpha included).
  Color startColor() const { return colorGradient.evaluate(0.0f); }
  Color endColor() const { return colorGradient.evaluate(1.0f); }
  void setStartColor(const Color& color);
  void setEndColor(const Color& color);

  // Around every point, grown by half the widest width.
  Bounds bounds() const override;

 private:
  void setEnds(const Color& start, const Color& end);
};

}  // namespace engine
