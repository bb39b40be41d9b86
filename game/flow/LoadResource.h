#pragma once
// A loading screen's asset load: `progress` creeps up by a tenth of the
// frame time each frame into the bar while `handle` loads; handleCompleted
// instantiates a loaded template and closes the bar.
#include <memory>

#include "engine/content/ResourceRequest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/UILoadingBar.h"

namespace vandoly {

class LoadResource : public engine::Behaviour {
 public:
  engine::Ref<UILoadingBar> loadingBar;
  std::shared_ptr<engine::ResourceRequest> handle;
  float progress = 0.0f;

  void onStart() override;
  void onUpdate() override;
  void handleCompleted(engine::ResourceRequest& completed);

 private:
  void hideBar();
};

}  // namespace vandoly
