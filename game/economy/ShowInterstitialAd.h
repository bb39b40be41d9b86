#pragma once
// Asks the advertisement wrapper for an interstitial each time it is activated.
#include "engine/core/Behaviour.h"

namespace vandoly {

class ShowInterstitialAd : public engine::Behaviour {
 public:
  void onActivate() override;
};

}  // namespace vandoly
