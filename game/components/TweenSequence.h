#pragma once
// Chains the tweens of the TweenBehaviors on its own object and on its direct
// children into one sequence, in hierarchy order: the own object's
// components first, then each child's, enabled and active ones only. A
// TweenDelay stands for a pause, a nested TweenSequence for its whole
// sequence. The sequence can loop and switch its object off once its last
// loop is over.
//
// Two sequences on one object would collect each other without end: one
// that is being built is left out of any sequence it reaches again, with an
// error naming its object.
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSettings.h"
#include "game/components/TweenBehavior.h"

namespace vandoly {

class TweenSequence : public TweenBehavior {
 public:
  bool loop = false;
  int loopCount = -1;  // -1 endless
  engine::UpdateType updateType = engine::UpdateType::Normal;
  bool autoDisableWhenDone = false;
  bool killTweenWhenDisabled = false;
  engine::TweenHandle tween;  // the last sequence built

  engine::Tween* getTween() override;
  void onDeactivate() override;

 private:
  bool building_ = false;
};

}  // namespace vandoly
