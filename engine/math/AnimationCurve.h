#pragma once
// A float function of time drawn through keys: between two keys a cubic
// Hermite segment with the first key's outTangent and the second key's
// inTangent (slopes, value per unit of time). An infinite tangent makes the
// segment a step that holds the first key's value.
//
//   AnimationCurve fade = AnimationCurve::easeInOut(0.0f, 0.0f, 2.0f, 1.0f);
//   float v = fade.evaluate(0.5f);
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// What the curve does outside its first and last key.
enum class CurveWrap {
  Clamp,     // holds the end value
  Loop,      // repeats the keyed span
  PingPong,  // repeats it forwards and backwards
};

class AnimationCurve {
 public:
  CurveWrap preWrap = CurveWrap::Clamp;
  CurveWrap postWrap = CurveWrap::Clamp;

  AnimationCurve() = default;
  // Keys in any order; they are sorted by time and, of keys at the same
  // time, only the first is kept. Keys at a time that is not finite are
  // dropped.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
  // The value v from t0 to t1.
  static AnimationCurve constant(float t0, float t1, float v);

  // Inserts a key in time order and returns its index, or -1 (and changes
  // nothing) when a key already sits at that time or the time is not finite.
  int addKey(const Keyframe& key);
  // A key with flat tangents.
  int addKey(float time, float value);
  void removeKey(int index);  // out-of-range indices are ignored

  // The number of keys.
  int length() const { return static_cast<int>(keys_.size()); }
  const std::vector<Keyframe>& keys() const { return keys_; }

  // 0 with no keys; the key's value with one.
  float evaluate(float time) const;

 private:
  float wrapTime(float time) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
