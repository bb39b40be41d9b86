#pragma once
// Shakes the camera when its step point goes on: one shake more for each
// step of intensity.
#include "engine/core/FieldCodec.h"
#include "game/timeline/CustomStepBehavior.h"

namespace vandoly {

class ShakeCameraStepBehavior : public CustomStepBehavior {
 public:
  enum class ShakeIntensity { Normal = 0, Strong = 1, VeryStrong = 2 };

  ShakeIntensity intensity = ShakeIntensity::Normal;

  void handleTimeChange(float) override {}
  void handleActiveStateChange(bool isActive) override;
};

}  // namespace vandoly

template <>
struct engine::EnumNames<vandoly::ShakeCameraStepBehavior::ShakeIntensity> {
  using E = vandoly::ShakeCameraStepBehavior::ShakeIntensity;
  static constexpr std::array<std::pair<const char*, E>, 3> names{
      {{"Normal", E::Normal}, {"Strong", E::Strong}, {"VeryStrong", E::VeryStrong}}};
};
