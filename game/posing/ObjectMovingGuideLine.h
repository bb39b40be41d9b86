#pragma once
// A guide line that moves an object instead of shaping a mesh: the line's
// two sides become one signed ratio per frame (the positive side's write
// minus the negative side's), which the derived line applies late in the
// frame and then clears. The line writes both sides every frame, the far one
// as 0, so folding them into one value as they come would let the negative
// side's 0 overwrite the positive side.
#include "game/posing/BlendShapeGuideLine.h"

namespace vandoly {

class ObjectMovingGuideLine : public BlendShapeGuideLine {
 public:
  static constexpr int kPositiveIndex = 1;
  static constexpr int kNegativeIndex = 2;

  float updatedRatio = 0.0f;

  void onStart() override;
  void setBlendShapeValue(int index, float value) override;

 protected:
  // The ratio of this frame, cleared for the next.
  float takeRatio();

 private:
  float positiveWrite_ = 0.0f;
  float negativeWrite_ = 0.0f;
};

}  // namespace vandoly
