#pragma once
// Enables `components` on activation in the build variant that
// GameManager.sztuczka() names; this game is never that variant.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class EnableComponentIfSztuczka : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Behaviour>> components;

  void onActivate() override;
};

}  // namespace vandoly
