#pragma once
// A slider laid along a path in the level: a plain guide point on the path's
// first vertex, and the path drawn on the HUD's canvas (its StepSliderSprite)
// with the guide point's circle. `value` is for whoever reads the slider.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace vandoly {

class Bendwire;
class GuidePoint;
class VertexPath;

class StepSlider : public engine::Behaviour {
 public:
  engine::Ref<Bendwire> bendwire;
  engine::Ref<GuidePoint> guidePoint;  // made at start when empty
  float value = 0.0f;

  void onStart() override;
  void onDeactivate() override;

  // The bendwire's path, sampled anew after edits; null without a bendwire.
  const VertexPath* path() const;
  void createGuidePoint();
  void updateGuidePointPosition();
  // The guide point is made again for the current path, with a new circle.
  void reinitializePath();
  // The path's first vertex; the slider's own position without a path.
  engine::Vec3 getWorldPosition() const;

 private:
  void createGuidePointSprite();
};

}  // namespace vandoly
