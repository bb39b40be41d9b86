#pragma once
// Answers a ragdoll guide point's progress and autocompletion questions in
// its place (the point finds the first one at or below itself and names
// itself as `guidePoint`). The base reports no progress (1), lets the point
// complete once released, shrinks the circle near the goal and completes
// nothing; the collision, vicinity and path behaviours read a progress
// provider beside them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class RagdollGuidePoint;

class RagdollGuidePointProgressProviderBehavior : public engine::Behaviour {
 public:
  static constexpr float kFullScaleProgress = 0.25f;
  static constexpr float kSmallestScale = 0.65f;

  engine::Ref<RagdollGuidePoint> guidePoint;  // set by the guide point

  virtual bool canAutocomplete();
  virtual float getGuidePointSpriteScaleForProgress(float progress);
  virtual float getProgress() { return 1.0f; }
  virtual void autocomplete(float /*duration*/) {}
};

}  // namespace vandoly
