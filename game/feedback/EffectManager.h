#pragma once
// Holds the effect shown when the player dies, reached as Instance (set on
// creation).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vandoly {

class EffectManager : public engine::Behaviour {
 public:
  inline static engine::Ref<EffectManager> Instance;

  engine::Ref<engine::SceneObject> playerDiedEffect;

  void onCreate() override;
  // One instance of the effect at the template's own position and rotation,
  // without a parent; nothing without a template.
  void playPlayerDiedEffect();
};

}  // namespace vandoly
