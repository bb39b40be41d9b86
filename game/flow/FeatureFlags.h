#pragma once
// The stored feature settings of the game scene, reached as Instance (absent
// before the game scene is active: readers then treat every switch as off).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class FeatureFlags : public engine::Behaviour {
 public:
  inline static engine::Ref<FeatureFlags> Instance;

  bool vibrationEnabled = true;
  bool music = false;
  bool voiceOver = false;
  bool voiceOverForNonEnglish = false;

  void onCreate() override;
};

}  // namespace vandoly
