#pragma once
// Cycles a colour property of its renderer's own material through `colors`
// for ever, half a second per colour, each darkened a little (red, green and
// blue × 2^-0.25, alpha 1).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace vandoly {

class RainbowColorEffect : public engine::Behaviour {
 public:
  static constexpr float kStepSeconds = 0.5f;

  // Red, green, cyan, magenta, yellow.
  static std::vector<engine::Color> defaultColors();

  std::vector<engine::Color> colors = defaultColors();
  std::string colorName = "_EmissionColor";

  void onStart() override;
};

}  // namespace vandoly
