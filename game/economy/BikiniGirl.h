#pragma once
// The extra clothing of a pole-dancing level, worn only when forced.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class BikiniGirl : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> extraClothing;
  bool forceDressUp = false;

  static bool shouldBeDressedUp() { return false; }
  void onStart() override {
    for (const auto& piece : extraClothing)
      if (piece) piece->setActive(forceDressUp);
  }
};

}  // namespace vandoly
