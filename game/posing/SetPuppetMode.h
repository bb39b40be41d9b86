#pragma once
// At start the puppet takes `mode`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"

namespace vandoly {

class SetPuppetMode : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  engine::PuppetMode mode = engine::PuppetMode::Active;

  void onStart() override {
    if (puppet) puppet->setMode(mode);
  }
};

}  // namespace vandoly
