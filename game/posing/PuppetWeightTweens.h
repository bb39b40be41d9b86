#pragma once
// The set-or-tween rule the puppet setters share: a puppet setting set at
// once when the duration is exactly 0, else tweened from its current value
// over `duration` seconds; the tween targets the puppet, so it dies with it.
// Also calms a ragdoll handed back to its animation: one frame Kinematic,
// then Active again.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class PuppetWeightTweens {
 public:
  using Getter = std::function<float(engine::RagdollPuppet&)>;
  using Setter = std::function<void(engine::RagdollPuppet&, float)>;

  // The running tween, or an empty handle when set at once; `done` runs
  // once the value is in place.
  static engine::TweenHandle setOrTween(engine::RagdollPuppet& puppet, Getter get, Setter set, float end,
                                        float duration, std::function<void()> done = {});
  // An Active puppet goes Kinematic for one frame (a routine on the puppet).
  static void calm(engine::RagdollPuppet& puppet);

 private:
  static engine::Routine kinematicForOneFrame(engine::Ref<engine::RagdollPuppet> puppet);
};

}  // namespace vandoly
