#pragma once
// A loading screen's scene load: on start `sceneName` loads in the
// background beside the loaded scenes while the bar shows the load's
// progress; once it is in, the bar runs on by elapsed time and closes at 1.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/ui/UILoadingBar.h"

namespace vandoly {

class LoadScene : public engine::Behaviour {
 public:
  std::string sceneName;
  engine::Ref<UILoadingBar> loadingBar;

  void onStart() override { startRoutine(doLoad()); }

 private:
  engine::Routine doLoad();
};

}  // namespace vandoly
