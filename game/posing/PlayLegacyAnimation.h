#pragma once
// Plays one named clip of a legacy clip player at a given speed when its
// object activates.
#include <string>

#include "engine/animation/LegacyClipPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class PlayLegacyAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::LegacyClipPlayer> animation;
  std::string name;
  float speed = 1.0f;

  void onActivate() override;

 private:
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
