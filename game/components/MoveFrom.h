#pragma once
// MoveTo the other way round: on activation movedObject jumps to the
// reference's pose (optionalOrigin, else its own object; multiplier and
// ignored axes as MoveTo's) and is tweened back to where it was over
// `duration` seconds with `ease` (the rotation with the default ease, with
// `rotate`). Every tween started is kept in `tweens` until killTween(), which
// deactivation calls with killTweenOnDisable.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class MoveFrom : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> movedObject;
  engine::Ref<engine::Transform> optionalOrigin;
  float duration = 1.0f;  // seconds of game time
  bool rotate = false;
  engine::Ease ease = engine::Ease::Linear;
  bool localSpace = false;
  std::vector<engine::TweenHandle> tweens;
  bool ignoreAxisX = false;
  bool ignoreAxisY = false;
  bool ignoreAxisZ = false;
  engine::Vec3 multiplier{1.0f};
  bool killTweenOnDisable = true;

  void onActivate() override;
  void onDeactivate() override {
    if (killTweenOnDisable) killTween();
  }
  void killTween();
};

}  // namespace vandoly
