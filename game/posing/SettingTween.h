#pragma once
// The two ways the IK components change a solver setting: a tween from its
// current value (captured when the tween starts) over `duration` seconds
// with the library's default ease, or, for set-or-tween settings, at once
// when `duration` is exactly 0. The tween targets the component that owns
// the setting, so it dies with it.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace vandoly {

class SettingTween {
 public:
  using Getter = std::function<float()>;
  using Setter = std::function<void(float)>;

  static engine::Tween& tween(engine::Object& owner, Getter get, Setter set, float end, float duration);
  static void setOrTween(engine::Object& owner, Getter get, Setter set, float end, float duration);
};

}  // namespace vandoly
