#pragma once
// Sample content: turns its object at a steady rate and logs each whole turn,
// which shows the per-frame update running at the frame rate.
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace vandoly::demo {

class DemoSpinner : public engine::Behaviour {
 public:
  float degreesPerSecond = 90.0f;
  engine::Vec3 axis{0.0f, 1.0f, 0.0f};

  void onUpdate() override;

 private:
  float turned_ = 0.0f;  // degrees since the start
};

}  // namespace vandoly::demo
