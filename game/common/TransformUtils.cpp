/*
 * Implements the non-template half of TransformUtils: activity and ancestry tests the searches
 * build on, conversions and bounds for point lists, path resampling, frame-based damping, and the
 * fluent setter. The helpers are static and keep no state, except the setter, which works through
 * one shared instance. A setter chain starts with set(), which picks the transform; each later
 * call reads the current value, changes it and writes it back at once.
 */
#include "game/common/TransformUtils.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "game/common/IntVec2.h"

namespace vandoly {

using engine::Bounds;
using engine::Quat;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

TransformUtils TransformUtils::instance;

bool TransformUtils::isParent(const Transform* t, const Transform* possibleParent) {
  if (!t) return false;
  // The walk starts at the parent, so a transform is not its own parent; a null possibleParent is
  // never matched and gives false.
  for (const Transform* p = t->parent(); p; p = p->parent())
    if (p == possibleParent) return true;
  return false;
}

bool TransformUtils::isActive(const engine::Component& component) { return component.isActiveAndEnabled(); }

engine::Scene* TransformUtils::getGameScene() {
  engine::SceneHost* host = engine::SceneHost::current();
  // Null without a current host; findInScene and findAllInScene then find nothing.
  return host ? host->activeScene() : nullptr;
}

bool TransformUtils::Approximately(float a, float b, float threshold) {
  // A positive threshold is an inclusive absolute tolerance; zero or a negative one selects the
  // engine's own comparison instead.
  if (threshold > 0.0f) return std::fabs(a - b) <= threshold;
  return engine::math::approximately(a, b);
}

void TransformUtils::setLayerRecursively(Transform& t, int layer) {
  t.object().setLayer(layer);
  // Descends through the whole subtree with no depth limit or activity test.
  for (auto& child : t.object().children()) setLayerRecursively(child->transform(), layer);
}

std::vector<Vec2> TransformUtils::toV2(const std::vector<Vec3>& points) {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (const Vec3& p : points) out.emplace_back(p.x, p.y);
  return out;
}

std::vector<Vec2> TransformUtils::toV2(const std::vector<IntVec2>& points) {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (const IntVec2& p : points) out.push_back(p.toV2());
  return out;
}

std::vector<Vec3> TransformUtils::toV3(const std::vector<Vec2>& points) {
  std::vector<Vec3> out;
  out.reserve(points.size());
  for (const Vec2& p : points) out.emplace_back(p.x, p.y, 0.0f);
  return out;
}

// Walks the path with `current` as the last point emitted and `i` as the corner being approached.
// With step 1 along (0,0), (2.5,0), (2.5,3) it emits x = 0, 1, 2 on the first leg, then (2.5,0.5),
// (2.5,1.5) and (2.5,2.5). The end point appears only when a step lands on it.
std::vector<Vec2> TransformUtils::pathAsSteps(const std::vector<Vec2>& path, float stepLength) {
  // A step of zero would never advance `current`, and the loop below would not end.
  if (stepLength <= 0.0f) throw std::invalid_argument("stepLength must be > 0");
  std::vector<Vec2> result;
  if (path.empty()) return result;
  Vec2 current = path[0];
  result.push_back(current);
  size_t i = 1;
  while (i < path.size()) {
    float d = glm::distance(current, path[i]);
    if (d >= stepLength) {
      current = engine::math::moveTowards(current, path[i], stepLength);
      result.push_back(current);
      // Stays on the same segment until less than a full step is left before its end.
      continue;
    }
    ++i;
    // No segment follows the last point, so the leftover distance is dropped.
    if (i >= path.size()) break;
    // The remainder of this step carries over the corner, at most to the next one.
    current = engine::math::moveTowards(path[i - 1], path[i], stepLength - d);
    result.push_back(current);
  }
  return result;
}

Bounds TransformUtils::getBounds(const std::vector<Vec2>& points) {
  // There is no first point to start from, so an empty list yields a default box.
  if (points.empty()) return Bounds();
  // Starting from a real point rather than zero keeps the origin out of the box when the points
  // lie away from it.
  Vec2 lo = points[0];
  Vec2 hi = points[0];
  for (const Vec2& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Bounds b;
  b.setMinMax(Vec3(lo, 0.0f), Vec3(hi, 0.0f));
  return b;
}

Bounds TransformUtils::encapsulateBounds(const std::vector<Bounds>& boundsList) {
  if (boundsList.empty()) throw std::invalid_argument("Required at least one bounds instance in provided list");
  Bounds result(Vec3(0.0f), Vec3(0.0f));
  for (const Bounds& b : boundsList) {
    // The starting box at the origin has zero extents, so the first entry replaces it instead of
    // being joined with the origin.
    if (result.extents == Vec3(0.0f)) result = b;
    result.encapsulate(b);
  }
  return result;
}

void TransformUtils::addMargin(Bounds& bounds, float margin) { bounds.expand(margin * 2.0f); }

// Moves each side by its own amount, negative values pulling it inward; the z range is kept.
void TransformUtils::addMargin(Bounds& bounds, float left, float right, float down, float up) {
  Vec3 lo = bounds.min();
  Vec3 hi = bounds.max();
  lo.x -= left;
  hi.x += right;
  lo.y -= down;
  hi.y += up;
  bounds.setMinMax(lo, hi);
}

// Returns item centres placed symmetrically about 0. Width 2 and gap 1 give a spacing of 3: three
// items sit at -3, 0 and 3, four at -4.5, -1.5, 1.5 and 4.5. A count of zero or less gives an
// empty list.
std::vector<float> TransformUtils::getEvenDistributionAroundCenter(float itemWidth, float gap, int count) {
  std::vector<float> out;
  float spacing = itemWidth + gap;
  float first = -spacing * static_cast<float>(count - 1) / 2.0f;
  for (int i = 0; i < count; ++i) out.push_back(first + spacing * static_cast<float>(i));
  return out;
}

Vec3 TransformUtils::RotatePointAroundPivot(const Vec3& point, const Vec3& pivot, const Vec3& eulerAngles) {
  return RotatePointAroundPivot(point, pivot, engine::math::fromEuler(eulerAngles));
}

Vec3 TransformUtils::RotatePointAroundPivot(const Vec3& point, const Vec3& pivot, const Quat& rotation) {
  // The rotation acts about the origin, so the pivot is subtracted first and added back
  // afterwards: (2,0,0) turned 180 degrees about z around (1,0,0) lands on (0,0,0).
  return pivot + rotation * (point - pivot);
}

Vec3 TransformUtils::SmoothDampEuler(const Vec3& current, const Vec3& target, float smoothTime) {
  Vec3 out;
  for (int i = 0; i < 3; ++i) {
    // Declared inside the loop so that one axis cannot pass its velocity to the next.
    float velocity = 0.0f;
    out[i] = engine::math::smoothDampAngle(current[i], target[i], velocity, smoothTime, engine::math::kInfinity,
                                           engine::Time::deltaTime());
  }
  return out;
}

Quat TransformUtils::SmoothDampQuaternion(const Quat& current, const Quat& target, float smoothTime) {
  // The rotation is damped as three separate Euler angles, so the path taken depends on that
  // decomposition and is not a direct turn between the two quaternions.
  return engine::math::fromEuler(
      SmoothDampEuler(engine::math::toEuler(current), engine::math::toEuler(target), smoothTime));
}

Vec3 TransformUtils::SmoothDampVector(const Vec3& current, const Vec3& target, float smoothTime) {
  Vec3 velocity(0.0f);
  return engine::math::smoothDamp(current, target, velocity, smoothTime, engine::math::kInfinity,
                                  engine::Time::deltaTime());
}

float TransformUtils::deltaAngle(float angle1, float angle2) {
  // Takes off or adds at most one full turn, which brings inputs from -540 to 540 into -180 to
  // 180. For 350 and 10 the wrapped values are -10 and 10, so the result is -20.
  auto wrapOnce = [](float a) {
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
  };
  return wrapOnce(angle1) - wrapOnce(angle2);
}

bool TransformUtils::sameSign(float num1, float num2) {
  return !((num1 > 0.0f && num2 < 0.0f) || (num1 < 0.0f && num2 > 0.0f));
}

// ---- fluent setter ----

TransformUtils& TransformUtils::set(Transform& t) {
  // The one instance is retargeted here, so finish a chain before starting another: a kept
  // reference would write to whichever transform was set last. The transform must outlive the
  // chain.
  instance.transform = &t;
  return instance;
}

// `axis` is 0, 1 or 2 for x, y, z. Because the position is read afresh on each call, order
// matters: x(1).addX(2) ends at 3, addX(2).x(1) at 1.
TransformUtils& TransformUtils::setWorldAxis(int axis, float value, bool add) {
  Vec3 p = transform->position();
  p[axis] = add ? p[axis] + value : value;
  transform->setPosition(p);
  return *this;
}

// Same scheme on the position relative to the parent.
TransformUtils& TransformUtils::setLocalAxis(int axis, float value, bool add) {
  Vec3 p = transform->localPosition();
  p[axis] = add ? p[axis] + value : value;
  transform->setLocalPosition(p);
  return *this;
}

TransformUtils& TransformUtils::setScaleAxis(int axis, float value) {
  Vec3 s = transform->localScale();
  s[axis] = value;
  transform->setLocalScale(s);
  return *this;
}

TransformUtils& TransformUtils::x(float v) { return setWorldAxis(0, v, false); }
TransformUtils& TransformUtils::y(float v) { return setWorldAxis(1, v, false); }
TransformUtils& TransformUtils::z(float v) { return setWorldAxis(2, v, false); }
TransformUtils& TransformUtils::localX(float v) { return setLocalAxis(0, v, false); }
TransformUtils& TransformUtils::localY(float v) { return setLocalAxis(1, v, false); }
TransformUtils& TransformUtils::localZ(float v) { return setLocalAxis(2, v, false); }
TransformUtils& TransformUtils::addX(float v) { return setWorldAxis(0, v, true); }
TransformUtils& TransformUtils::addY(float v) { return setWorldAxis(1, v, true); }
TransformUtils& TransformUtils::addZ(float v) { return setWorldAxis(2, v, true); }
TransformUtils& TransformUtils::addLocalX(float v) { return setLocalAxis(0, v, true); }
TransformUtils& TransformUtils::addLocalY(float v) { return setLocalAxis(1, v, true); }
TransformUtils& TransformUtils::addLocalZ(float v) { return setLocalAxis(2, v, true); }
TransformUtils& TransformUtils::add(const Vec3& v) {
  // One write moves the three axes together, where addX, addY and addZ would take three.
  transform->setPosition(transform->position() + v);
  return *this;
}
TransformUtils& TransformUtils::localScaleX(float v) { return setScaleAxis(0, v); }
TransformUtils& TransformUtils::localScaleY(float v) { return setScaleAxis(1, v); }
TransformUtils& TransformUtils::localScaleZ(float v) { return setScaleAxis(2, v); }
TransformUtils& TransformUtils::scale(float v) {
  // Replaces the local scale on the three axes with the same value, whatever it was before.
  transform->setLocalScale(Vec3(v));
  return *this;
}
TransformUtils& TransformUtils::rotY(float v) {
  // The other two angles are read back and rewritten with the new y, since the rotation is set as
  // a whole.
  Vec3 e = transform->eulerAngles();
  e.y = v;
  transform->setRotation(engine::math::fromEuler(e));
  return *this;
}

}  // namespace vandoly
