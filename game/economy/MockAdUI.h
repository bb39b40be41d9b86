#pragma once
// The testers' stand-in for an advertisement: a screen that the wrapper shows
// for 2 s in mock mode. It locks interstitials when it is created and again
// when the player closes it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class MockAdUI : public UIManager {
 public:
  // Mock advertisements shown over the run, written after the title.
  inline static int counter = 0;

  float delayBetweenAds = 20.0f;  // life of each lock, seconds
  engine::Ref<engine::Text> text;
  std::string title;  // set by the wrapper

  void onCreate() override { addLock(); }
  void onStart() override;
  void handleClose();

 private:
  void addLock();
};

}  // namespace vandoly
