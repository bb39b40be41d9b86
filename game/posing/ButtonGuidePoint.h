#pragma once
// A tappable point pinned to a transform. Its circle shows at once (no
// three-frame wait) and becomes a button whose hit area reaches
// -raycastPadding canvas units beyond the circle on every side; a tap on it
// calls onClick.
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "game/posing/GuidePoint.h"

namespace engine {
class Transform;
}

namespace vandoly {

class ButtonGuidePoint : public GuidePoint {
 public:
  static constexpr float kDefaultRaycastPadding = -40.0f;

  engine::Ref<engine::Transform> target;
  float touchDistanceToPointToActivate = 0.0f;  // kept for content; the circle's hit area decides
  engine::ListenerList<> onClick;
  float raycastPadding = kDefaultRaycastPadding;

  void onStart() override;
  void onUpdate() override;
  void handleClick() { onClick.invoke(); }

 private:
  void followTarget();
};

}  // namespace vandoly
