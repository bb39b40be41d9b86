#pragma once
// Paths whose shape is known exactly, a check of a path's points, and a
// counter for no-argument events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/runtime/Event.h"
#include "game/path/BezierPath.h"
#include "tests/support/Near.h"

namespace vandoly::testing {

using engine::Vec3;

// A path of straight segments: controls at the thirds of each chord, Free
// mode, one per-anchor entry per anchor (weights 1).
inline BezierPath straightPath(const std::vector<Vec3>& anchors, bool closed = false,
                               PathSpace space = PathSpace::xyz) {
  BezierPath path;
  path.controlMode = ControlMode::Free;
  path.isClosed = closed;
  path.space = space;
  const size_t segments = closed ? anchors.size() : anchors.size() - 1;
  for (size_t s = 0; s < segments; ++s) {
    const Vec3 a = anchors[s];
    const Vec3 b = anchors[(s + 1) % anchors.size()];
    path.points.insert(path.points.end(), {a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f)});
  }
  if (!closed) path.points.push_back(anchors.back());
  path.anchorTimeWeights.assign(anchors.size(), 1.0f);
  path.perAnchorRotation.assign(anchors.size(), Vec3(0.0f));
  path.perAnchorNormalsAngle.assign(anchors.size(), 0.0f);
  return path;
}

inline void expectPoints(const BezierPath& path, const std::vector<Vec3>& expected, const std::string& label = "") {
  ASSERT_EQ(path.NumPoints(), static_cast<int>(expected.size())) << label;
  for (int i = 0; i < path.NumPoints(); ++i)
    EXPECT_VEC3_NEAR(path[i], expected[static_cast<size_t>(i)]) << label << ", point " << i;
}

// Counts the invocations of an event for as long as it lives.
class EventCounter {
 public:
  explicit EventCounter(engine::Event<>& event) : event_(event) {
    key_ = event_.add([this] { ++count; });
  }
  ~EventCounter() { event_.remove(key_); }
  EventCounter(const EventCounter&) = delete;
  EventCounter& operator=(const EventCounter&) = delete;

  int count = 0;

 private:
  engine::Event<>& event_;
  engine::ListenerKey key_;
};

}  // namespace vandoly::testing
