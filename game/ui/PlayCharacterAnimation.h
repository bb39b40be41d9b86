#pragma once
// Cheers a purchase: one of the characters, drawn at random, plays the
// purchase trigger.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace vandoly {

class PlayCharacterAnimation : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Animator>> characterAnimators;
  std::string onPurchasedTrigger;

  void Button_PlayOnPurchasedAnimation();
};

}  // namespace vandoly
