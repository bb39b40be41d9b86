#pragma once
// An EnableComponent that switches its components on only within its season.
#include "game/components/EnableComponent.h"
#include "game/economy/SeasonalUtils.h"

namespace vandoly {

class SeasonalEnableComponent : public EnableComponent {
 public:
  SeasonalUtils::Season season = SeasonalUtils::Season::Halloween;

  void handleActivation() override {
    if (SeasonalUtils::isWithinSeason(season)) EnableComponent::handleActivation();
  }
};

}  // namespace vandoly
