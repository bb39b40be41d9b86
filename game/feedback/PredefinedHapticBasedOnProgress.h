#pragma once
// Names the kind of task a progress-driven haptic belongs to, and makes sure
// its object carries the (silent) HapticBasedOnProgress marker.
#include <array>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"

namespace vandoly {

class PredefinedHapticBasedOnProgress : public engine::Behaviour {
 public:
  enum class Type {
    TableSmoothing, Ironing, Vacuuming, Sprinkling, SprayWashing, ClothPulling, Cereal, Rolling, Pouring,
    PlacingClothingOnIroningBoard, Identity
  };

  Type type = Type::TableSmoothing;

  void onStart() override;
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::PredefinedHapticBasedOnProgress::Type> {
  using E = vandoly::PredefinedHapticBasedOnProgress::Type;
  static constexpr std::array<std::pair<const char*, E>, 11> names{{
      {"TableSmoothing", E::TableSmoothing},
      {"Ironing", E::Ironing},
      {"Vacuuming", E::Vacuuming},
      {"Sprinkling", E::Sprinkling},
      {"SprayWashing", E::SprayWashing},
      {"ClothPulling", E::ClothPulling},
      {"Cereal", E::Cereal},
      {"Rolling", E::Rolling},
      {"Pouring", E::Pouring},
      {"PlacingClothingOnIroningBoard", E::PlacingClothingOnIroningBoard},
      {"Identity", E::Identity},
  }};
};
}  // namespace engine
