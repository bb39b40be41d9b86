#pragma once
// The HUD's drawing of a step slider's path: one line point per path vertex,
// in the canvas position under the main camera. It redraws only when the
// path's first point has moved on the canvas.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class LineGraphic;
class RectTransform;
}  // namespace engine

namespace vandoly {

class StepSlider;

class StepSliderSprite : public engine::Behaviour {
 public:
  engine::Ref<StepSlider> slider;
  engine::Ref<engine::RectTransform> canvasRectTransform;  // of the nearest canvas at or above
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vec2 lastOriginPosition{0.0f};  // the first path point as last drawn
  engine::Ref<engine::LineGraphic> lineRenderer;

  void onStart() override;
  void onLateUpdate() override { updatePosition(); }
  void updatePosition();

 private:
  void draw();
};

}  // namespace vandoly
