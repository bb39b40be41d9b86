#pragma once
// A placeholder of the earlier advertisement set-up: its activation does nothing.
#include "engine/core/Behaviour.h"

namespace vandoly {

class DisableIfRecordingAd : public engine::Behaviour {
 public:
  void onActivate() override {}
};

}  // namespace vandoly
