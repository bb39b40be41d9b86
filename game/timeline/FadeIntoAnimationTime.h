#pragma once
// Cross-fades an animator into a clip at a given time over `duration`
// seconds when its object becomes active, through a helper child it makes
// for the fade and switches off afterwards.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"

namespace vandoly {

class FadeIntoAnimationTime : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  std::string animationName;
  float normalizedTime = 0.0f;  // the clip time to fade into
  float duration = 0.0f;        // seconds
  engine::Ease ease = engine::Ease::Linear;

  void onActivate() override;

 private:
  engine::Routine doFinish(engine::Ref<engine::SceneObject> fader);
};

}  // namespace vandoly
