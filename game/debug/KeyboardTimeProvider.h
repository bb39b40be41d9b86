#pragma once
// Plays the scene's step timeline from the keyboard on desktop builds: W
// held plays the first live updater forward, S held plays it backward;
// releasing either stops it. The two keys are read independently, W first.
#include "game/debug/TimeProvider.h"

namespace vandoly {

class KeyboardTimeProvider : public TimeProvider {
 public:
  void onUpdate() override;
};

}  // namespace vandoly
