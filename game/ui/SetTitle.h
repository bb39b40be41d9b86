#pragma once
// A level component that pushes the level's title into the HUD three frames
// after it becomes active (once the HUD of a new level is in place), and
// takes it away again when it is deactivated (with clearOnDisable).
#include <string>

#include "engine/runtime/Routine.h"
#include "game/ui/LocalizedStringComponent.h"

namespace vandoly {

class SetTitle : public LocalizedStringComponent {
 public:
  std::string title;  // the fallback
  bool clearOnDisable = true;

  std::string getLocalizationFallbackString() override { return title; }

  void onActivate() override;
  void onDeactivate() override;

 private:
  engine::Routine doSetTitle();
};

}  // namespace vandoly
