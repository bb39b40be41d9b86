#pragma once
// Every frame gives `follower` the enabled switch of `leader`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class SyncComponentEnabledState : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> leader;
  engine::Ref<engine::Behaviour> follower;

  void onUpdate() override {
    if (leader && follower && follower->enabled() != leader->enabled()) follower->setEnabled(leader->enabled());
  }
};

}  // namespace vandoly
