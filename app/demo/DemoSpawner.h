#pragma once
// Sample content: instantiates a template a few times, one every `interval`
// seconds, from a resumable routine, and tells its listeners each time.
#include "engine/core/SceneObject.h"
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"

namespace vandoly::demo {

class DemoSpawner : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> itemTemplate;
  float interval = 0.5f;  // seconds of game time
  int count = 3;
  engine::Vec3 spacing{1.0f, 0.0f, 0.0f};
  engine::ListenerList<int> onSpawned;  // with the number of the new item, from 1

  void onStart() override;

 private:
  engine::Routine spawnAll();
};

}  // namespace vandoly::demo
