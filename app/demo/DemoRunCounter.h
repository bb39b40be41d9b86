#pragma once
// Sample content: counts the runs of the app in the preference store, which
// shows the store surviving from one run to the next.
#include <string>

#include "engine/core/SceneObject.h"

namespace vandoly::demo {

class DemoRunCounter : public engine::Behaviour {
 public:
  std::string key = "demo.runs";

  void onStart() override;
};

}  // namespace vandoly::demo
