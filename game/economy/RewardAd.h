#pragma once
// The rewarded adapter of the earlier advertisement wrapper (AdManager): it
// keeps its unit id and cooldown and shows nothing.
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class RewardAd : public engine::Behaviour {
 public:
  std::string adUnitId;
  float delayBetweenAds = 20.0f;
};

}  // namespace vandoly
