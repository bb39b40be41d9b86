#pragma once
// A line trail behind a moving object whose older points drift by a
// velocity (set every frame by what drives the object). points[0] is the
// object's own position, points[1] the newest point and the last the oldest;
// a point lives `lifetime` seconds of scaled time.
#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/LineRenderer.h"

namespace vandoly {

class TrailRendererWithVelocity : public engine::Behaviour {
 public:
  float lifetime = 5.0f;                // seconds
  float minimumVertexDistance = 0.1f;   // world units travelled before a new point
  engine::Vec3 velocity{0.0f};          // units per second
  float velocityMultiplier = 1.0f;
  engine::Ref<engine::LineRenderer> line;  // the own object's, found on creation
  std::vector<engine::Vec3> points;
  std::deque<float> spawnTimes;  // of points[1] on, oldest first

  void onCreate() override;
  void onUpdate() override;

  void setVelocityMultiplier(float m) { velocityMultiplier = m; }
  // At index 1, stamped with the current time.
  void AddPoint(engine::Vec3 position);
  // Drops the oldest point and its time.
  void RemovePoint();

 private:
  void showPoints();
};

}  // namespace vandoly
