/*
 * Draws a slider's path as a canvas line by projecting its vertices through the main camera.
 * onStart finds the canvas and draws once; after that each late update projects just the first
 * vertex and calls draw when it has left lastOriginPosition. draw stores that position again, so
 * it marks what is on screen.
 */
#include "game/ui/StepSliderSprite.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TransformUtils.h"
#include "game/path/VertexPath.h"
#include "game/timeline/StepSlider.h"
#include "game/ui/UIUtils.h"

namespace vandoly {
namespace {

// Compared with a squared length, which saves the square root: 1e-10 stands for a move of 1e-5
// canvas units.
constexpr float kUnmovedSquaredDistance = 1e-10f;

}  // namespace

void StepSliderSprite::onStart() {
  if (auto* canvas = TransformUtils::findParent<engine::Canvas>(&transform(), true))
    canvasRectTransform = &engine::RectTransform::of(*canvas);
  rectTransform = &engine::RectTransform::of(*this);
  // The line's points are canvas positions, so an offset or rotation of this object within its
  // parent would shift or turn the whole line.
  transform().setLocalPosition(engine::Vec3(0.0f));
  transform().setLocalRotation(engine::identityRotation());
  draw();
}

void StepSliderSprite::updatePosition() {
  const VertexPath* path = slider ? slider->path() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  // The point count is checked before GetPoint(0), as an empty path has no first vertex. Without a
  // canvas above this object canvasRectTransform stays null and nothing is drawn.
  if (!path || path->NumPoints() == 0 || !camera || !canvasRectTransform) return;
  const engine::Vec2 origin = UIUtils::WorldToCanvasPosition(*canvasRectTransform, *camera, path->GetPoint(0));
  if (engine::math::sqrMagnitude(origin - lastOriginPosition) < kUnmovedSquaredDistance) return;
  draw();
}

void StepSliderSprite::draw() {
  const VertexPath* path = slider ? slider->path() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  engine::LineGraphic* line = lineRenderer.get();
  if (!path || !camera || !canvasRectTransform || !line) return;
  // A reference to the line's own points, edited in place; that is why setAllDirty has to follow,
  // to have the graphic rebuilt.
  std::vector<engine::Vec2>& points = line->points;
  points.resize(static_cast<std::size_t>(path->NumPoints()));
  for (std::size_t i = 0; i < points.size(); ++i)
    points[i] = UIUtils::WorldToCanvasPosition(*canvasRectTransform, *camera, path->GetPoint(static_cast<int>(i)));
  // An empty path leaves the line without points and the last origin as it was.
  if (!points.empty()) lastOriginPosition = points.front();
  line->setAllDirty();
}

namespace {

// Only the slider and the line are registered; onStart and draw work out the other members.
const engine::TypeRegistration<StepSliderSprite, engine::Behaviour> registration("StepSliderSprite", [](auto& t) {
  t.field("slider", &StepSliderSprite::slider).field("lineRenderer", &StepSliderSprite::lineRenderer);
});

}  // namespace
}  // namespace vandoly
