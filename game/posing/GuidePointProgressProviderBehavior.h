#pragma once
// Answers a guide point's progress, circle-scale and autocompletion questions
// in its place; it sits on the point's object or below it, and the point
// writes itself into `guidePoint` on its first start.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class GuidePoint;

class GuidePointProgressProviderBehavior : public engine::Behaviour {
 public:
  engine::Ref<GuidePoint> guidePoint;

  // Not held by the finger, not yet completed, and allowed by the point.
  virtual bool canAutocomplete();
  // 0.65 at progress 0, growing linearly to 1 at 0.25 and above.
  virtual float getGuidePointSpriteScaleForProgress(float progress);
  virtual float getProgress() { return 1.0f; }
  virtual void autocomplete(float) {}
};

}  // namespace vandoly
