#pragma once
// A failure that only tells the player: it pops a toast with its message,
// colour and icon from the shared template and leaves the figure alone.
#include <string>

#include "engine/math/Color.h"
#include "game/timeline/PlayerFailureBehavior.h"

namespace vandoly {

class ShowToastMessageFailureBehavior : public PlayerFailureBehavior {
 public:
  std::string message;
  engine::Color color = engine::Color::black;  // black keeps the template's colour
  std::string icon;                            // sprite name; empty: none

  void fail(FailureContext& context) override;
};

}  // namespace vandoly
