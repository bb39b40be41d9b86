#pragma once
// A trail behind a moving object: while `emitting`, the object's position
// is recorded each frame once it has moved at least `minVertexDistance`
// from the last recorded point, and each point lives `time` seconds of
// scaled time. Points are kept oldest first.
#include <deque>

#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  // ---- editor-set fields ----
  float time = 5.0f;               // seconds a point lives
  float minVertexDistance = 0.1f;  // world units
  bool emitting = true;
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  Gradient colorGradient;

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first; (0, 0, 0) outside the points.
  Vec3 getPosition(int index) const;
  void clear() { points_.clear(); }

  Bounds bounds() const override;

  void onActivate() override;
  void onDeactivate() override;
  // Once a frame, from the render system: drops expired points and records
  // the object's position.
  void advance();

 private:
  struct Point {
    Vec3 position;
    float time;
  };
  std::deque<Point> points_;
};

}  // namespace engine
