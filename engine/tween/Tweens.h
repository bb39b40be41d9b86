#pragma once
// The tweening library's front door, for the current World.
//
//   Tweens::init(false, true, TweenLogLevel::ErrorsOnly);  // start-up: recycling, safe mode, log level
//
//   // A field through a getter and a setter; the target is what the setter
//   // writes into, so the tween dies with it (see Tween.h).
//   Tweens::to([this] { return weight; }, [this](float w) { weight = w; }, 1.0f, 0.25f)
//       .setTarget(this).setEase(Ease::OutSine).onComplete([this] { done = true; });
//
//   // A number of its own, handed to a callback each update.
//   Tweens::value(0.0f, 1.0f, 2.0f, [this](float v) { progress = v; }).setTarget(this);
//
//   Sequence& s = Tweens::sequence();
//   s.append(TransformTweens::localMoveY(t, 2.0f, 0.5f)).appendInterval(1.0f).appendCallback([] { ... });
//   s.setLoops(-1, LoopType::Yoyo);
//
// Shortcuts for transforms, canvas elements, materials, cameras, lights and
// audio are in TransformTweens.h, UiTweens.h, RenderTweens.h, AudioTweens.h.
// Everything here throws std::logic_error outside a World.
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Tweens {
 public:
  static void init(bool recycleTweens, bool safeMode, TweenLogLevel logLevel);
  static TweenSettings& settings();

  template <typename T>
  static Tweener<T>& make(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end,
                          float duration) {
    TweenManager& manager = TweenManager::current();
    return manager.add(
        std::make_unique<Tweener<T>>(manager.settings, std::move(getter), std::move(setter), end, duration));
  }
  // A tween that targets `target`: it dies with it, and its getter and setter
  // (which may capture the target) are never called once it is gone.
  template <typename T>
  static Tweener<T>& makeOn(Object& target, typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                            T end, float duration) {
    Tweener<T>& tween = make<T>(std::move(getter), std::move(setter), end, duration);
    tween.setTarget(&target);
    return tween;
  }
  static Tweener<float>& to(Tweener<float>::Getter getter, Tweener<float>::Setter setter, float end, float duration);
  static Tweener<int>& to(Tweener<int>::Getter getter, Tweener<int>::Setter setter, int end, float duration);
  static Tweener<Vec2>& to(Tweener<Vec2>::Getter getter, Tweener<Vec2>::Setter setter, Vec2 end, float duration);
  static Tweener<Vec3>& to(Tweener<Vec3>::Getter getter, Tweener<Vec3>::Setter setter, Vec3 end, float duration);
  static Tweener<Vec4>& to(Tweener<Vec4>::Getter getter, Tweener<Vec4>::Setter setter, Vec4 end, float duration);
  static Tweener<Color>& to(Tweener<Color>::Getter getter, Tweener<Color>::Setter setter, Color end, float duration);
  // Rotations along the shorter arc.
  static Tweener<Quat>& to(Tweener<Quat>::Getter getter, Tweener<Quat>::Setter setter, Quat end, float duration);
  // A value of the tween's own from `from` to `to`, given to onValue each update.
  static Tweener<float>& value(float from, float to, float duration, std::function<void(float)> onValue);
  static Sequence& sequence();

  // Top-level tweens by what they target or their id; counts of those acted on.
  static int kill(const Object* target, bool complete = false);
  static int kill(const TweenId& id, bool complete = false);
  static int killAll(bool complete = false);
  static int complete(const Object* target);
  static int pause(const Object* target);
  static int play(const Object* target);
  static bool isTweening(const Object* target);

  // Advances the Manual tweens by dt (and independent ones by unscaledDt).
  static void manualUpdate(float dt, float unscaledDt);

  // The stand-alone eased value (Easing.h).
  static float easedValue(float from, float to, float ratio, Ease ease) {
    return Easing::easedValue(from, to, ratio, ease);
  }
};

}  // namespace engine
