#pragma once
// A tab that opens to 300 canvas units wide and closes to 115, tweened over
// 0.5 s; the height stays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace vandoly {

class ExpandableTabButton : public engine::Behaviour {
 public:
  static constexpr float kOpenWidth = 300.0f, kClosedWidth = 115.0f, kSeconds = 0.5f;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::RectTransform> rectTransform;
  bool expanded = false;
  engine::Ease closeEase = engine::Ease::InSine;
  engine::Ease openEase = engine::Ease::OutSine;

  engine::TweenHandle tween;

  // Restarts the width tween from where the width stands.
  void setExpanded(bool b);

  void onCreate() override;
};

}  // namespace vandoly
