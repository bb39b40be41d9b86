#pragma once
// How a value tween blends each kind of value. For every T:
//   zero()            no change
//   lerp(a, b, t)     the value a fraction t from a to b (t may leave 0..1)
//   change(a, b)      what takes a to b
//   add(a, c)         a moved by a change
//   repeat(c, n)      a change applied n times (incremental loops)
//   size(c)           how big a change is, for speed-based durations
// Ints round to the nearest whole number; colours blend every channel;
// rotations turn along the shorter arc, a change being a turn relative to
// the start (add(a, c) = a * c).
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"

namespace engine {

template <typename T>
struct TweenValue {
  static T zero() { return T(0.0f); }
  static T lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T change(const T& a, const T& b) { return b - a; }
  static T add(const T& a, const T& c) { return a + c; }
  static T repeat(const T& c, int n) { return c * static_cast<float>(n); }
  static float size(const T& c) { return math::magnitude(c); }
};

template <>
struct TweenValue<float> {
  static float zero() { return 0.0f; }
  static float lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float change(float a, float b) { return b - a; }
  static float add(float a, float c) { return a + c; }
  static float repeat(float c, int n) { return c * static_cast<float>(n); }
  static float size(float c) { return std::fabs(c); }
};

template <>
struct TweenValue<int> {
  static int zero() { return 0; }
  static int lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
  }
  static int change(int a, int b) { return b - a; }
  static int add(int a, int c) { return a + c; }
  static int repeat(int c, int n) { return c * n; }
  static float size(int c) { return static_cast<float>(std::abs(c)); }
};

template <>
struct TweenValue<Color> {
  static Color zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static Color lerp(const Color& a, const Color& b, float t) { return math::lerpUnclamped(a, b, t); }
  static Color change(const Color& a, const Color& b) { return b - a; }
  static Color add(const Color& a, const Color& c) { return a + c; }
  static Color repeat(const Color& c, int n) { return c * static_cast<float>(n); }
  static float size(const Color& c) { return math::magnitude(c.toVec4()); }
};

template <>
struct TweenValue<Quat> {
  static Quat zero() { return identityRotation(); }
  static Quat lerp(const Quat& a, const Quat& b, float t) { return math::slerpUnclamped(a, b, t); }
  static Quat change(const Quat& a, const Quat& b) { return math::normalize(math::inverse(a) * b); }
  static Quat add(const Quat& a, const Quat& c) { return math::normalize(a * c); }
  static Quat repeat(const Quat& c, int n) {
    float degrees = 0.0f;
    Vec3 axis;
    math::toAngleAxis(c, degrees, axis);
    if (degrees > 180.0f) degrees -= 360.0f;  // the short way round
    return math::angleAxis(degrees * static_cast<float>(n), axis);
  }
  static float size(const Quat& c) {
    float degrees = 0.0f;
    Vec3 axis;
    math::toAngleAxis(c, degrees, axis);
    return degrees > 180.0f ? 360.0f - degrees : degrees;
  }
};

}  // namespace engine
