#pragma once
// The welcome-back and notification model. GameManager asks it once, at the
// start of the game scene, whether it takes the first start over.
#include "engine/content/Asset.h"

namespace vandoly {

class SeasonalRewardModel : public engine::Asset {
 public:
  // False in this game: the welcome-back gift never holds the first level back.
  virtual bool interceptInitialization() { return false; }
};

}  // namespace vandoly
