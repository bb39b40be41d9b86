#pragma once
// On activation moves movedObject to a reference's pose (optionalTarget,
// else its own object): its position, times `multiplier` per axis, keeping
// the moved object's own coordinate on each ignored axis; with `rotate` also
// its rotation. Local or world space by localSpace. Tweened over `duration`
// seconds with `ease` (the rotation with the default ease), or at once when
// it is 0. Every tween started is kept in `tweens` until killTween(), which
// deactivation calls with killTweenOnDisable. Runner levels enable one on a
// flying object.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class MoveTo : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> movedObject;
  engine::Ref<engine::Transform> optionalTarget;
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
