#pragma once
// A billboard: turns its object to look at the main camera on start and,
// with `continuous`, every frame while optionalRenderer (when set) is
// visible. The axes flagged in ignoredAxis keep the angle the object started
// with (x and z ignored: it turns only about the vertical); `offset` is added
// to the angles last.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/common/FlagsVector3.h"

namespace engine {
class Renderer;
}

namespace vandoly {

class FaceCamera : public engine::Behaviour {
 public:
  engine::Vec3 offset{0.0f};  // degrees added to the Euler angles
  bool continuous = false;
  FlagsVector3 ignoredAxis;
  engine::Vec3 originalEuler{0.0f};  // world Euler angles on start
  engine::Ref<engine::Renderer> optionalRenderer;

  void onStart() override;
  void onUpdate() override;

 private:
  void face();
};

}  // namespace vandoly
