#pragma once
// A value tween: moves one value of type T (float, int, Vec2, Vec3, Vec4,
// Color, Quat) from its start to its end through a getter and a setter.
//
//   start     read through the getter when the tween starts (after its
//             delay), unless setStartValue gave one
//   end       the value given; with setRelative, start + end
//   from()    the setter takes the end (or start + end, relative) at once,
//             when from() is called, and the tween runs back to the value
//             the getter gave then
//   loops     Incremental loops add the change once more each loop
//   speed     with setSpeedBased, the duration given is units per second
//             and the real duration is |change| / speed, known at the start
//
// Two kinds made by the shortcuts: a blendable tween (several on one value
// add up) gives its setter only the change since its last update; a shaped
// tween computes each value with its own function of (start, change,
// eased fraction) — punches and shakes.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <typename T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Values for a fraction of the way: (start, change, eased fraction).
  using Shape = std::function<T(const T&, const T&, float)>;

  Tweener(const TweenSettings& settings, Getter getter, Setter setter, T end, float duration)
      : Tween(settings),
        get_(std::move(getter)),
        set_(std::move(setter)),
        end_(end),
        start_(end),
        change_(TweenValue<T>::zero()) {
    setDuration(std::max(0.0f, duration));
  }

  // Uses this start instead of reading the getter when the tween starts.
  Tweener& setStartValue(T start) {
    start_ = start;
    explicitStart_ = true;
    return *this;
  }
  // Moves the end (before the start, or while running: the change is
  // measured again from the start value).
  Tweener& setEndValue(T end) {
    end_ = end;
    if (hasStarted()) change_ = TweenValue<T>::change(start_, relative_ ? TweenValue<T>::add(start_, end_) : end_);
    return *this;
  }
  Tweener& setShape(Shape shape) {
    shape_ = std::move(shape);
    return *this;
  }
  // Stays at its start plus `offset(fraction)`, linearly in time unless
  // eased otherwise: punches and shakes (TweenShapes.h).
  Tweener& setOffsetShape(std::function<T(float)> offset) {
    setRelative();
    setEase(Ease::Linear);
    return setShape([offset = std::move(offset)](const T& start, const T&, float f) { return start + offset(f); });
  }
  // The setter gets the change since the last update instead of a value.
  Tweener& setBlendable() {
    blendable_ = true;
    relative_ = true;
    return *this;
  }
  // Euler angles (Vec3 only): the end is reached along the shorter way on
  // each axis (not for relative tweens, which turn by what they are given).
  Tweener& setShortestEuler() {
    shortestEuler_ = true;
    return *this;
  }

  Tween& setRelative(bool relative = true) override {
    relative_ = relative;
    return *this;
  }
  Tween& setSpeedBased(bool speedBased = true) override {
    speedBased_ = speedBased;
    return *this;
  }
  Tween& from(bool relative = false) override {
    const T now = get_();
    const T start = relative ? TweenValue<T>::add(now, end_) : end_;
    set_(start);
    start_ = start;
    explicitStart_ = true;
    end_ = now;
    relative_ = false;
    return *this;
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }
  const T& changeValue() const { return change_; }

 protected:
  void startup() override {
    if (blendable_) {
      start_ = TweenValue<T>::zero();
      lastApplied_ = TweenValue<T>::zero();
    } else if (!explicitStart_) {
      start_ = get_();
    }
    T end = relative_ ? TweenValue<T>::add(start_, end_) : end_;
    if constexpr (std::is_same_v<T, Vec3>)
      if (shortestEuler_ && !relative_)
        for (int axis = 0; axis < 3; ++axis) end[axis] = start_[axis] + math::deltaAngle(start_[axis], end[axis]);
    change_ = TweenValue<T>::change(start_, end);
    if (speedBased_ && !isNested()) {
      const float speed = duration();
      setDuration(speed > 0.0f ? TweenValue<T>::size(change_) / speed : 0.0f);
    }
  }

  void applyAt(float time, int loop) override {
    T start = start_;
    if (loopType() == LoopType::Incremental && loop > 0)
      start = TweenValue<T>::add(start_, TweenValue<T>::repeat(change_, loop));
    const float ratio = easeRatio(fraction(time));
    const T value =
        shape_ ? shape_(start, change_, ratio) : TweenValue<T>::lerp(start, TweenValue<T>::add(start, change_), ratio);
    if (blendable_) {
      set_(TweenValue<T>::change(lastApplied_, value));
      lastApplied_ = value;
    } else {
      set_(value);
    }
  }

 private:
  Getter get_;
  Setter set_;
  Shape shape_;
  T end_;
  T start_;
  T change_;
  T lastApplied_ = TweenValue<T>::zero();
  bool explicitStart_ = false;
  bool relative_ = false;
  bool speedBased_ = false;
  bool blendable_ = false;
  bool shortestEuler_ = false;
};

}  // namespace engine
