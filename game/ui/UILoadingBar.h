#pragma once
// The loading bar of a loading screen. Its loaders steer it through these
// fields and setProgress (0 to 1, capped at 1).
#include "game/ui/UIManager.h"

namespace vandoly {

class UILoadingBar : public UIManager {
 public:
  float minProgress = 0.0f;
  float maxProgress = 1.0f;
  float progress = 0.1f;
  bool updateProgressBasedOnElapsedTime = true;
  bool finishWhenProgressReachedOne = true;

  // A loading bar neither stamps nor fades in as a screen does.
  void onStart() override {}
  void setProgress(float p);
};

}  // namespace vandoly
