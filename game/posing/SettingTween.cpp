#include "game/posing/SettingTween.h"

#include "engine/tween/Tweens.h"

namespace vandoly {

engine::Tween& SettingTween::tween(engine::Object& owner, Getter get, Setter set, float end, float duration) {
  return engine::Tweens::to(
             std::move(get), [set = std::move(set)](const float& v) { set(v); }, end, duration)
      .setTarget(&owner);
}

void SettingTween::setOrTween(engine::Object& owner, Getter get, Setter set, float end, float duration) {
  if (duration == 0.0f)
    set(end);
  else
    tween(owner, std::move(get), std::move(set), end, duration);
}

}  // namespace vandoly
