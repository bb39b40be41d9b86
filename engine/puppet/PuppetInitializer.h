#pragma once
// The hook a puppet calls once when it starts: after its muscles are set up
// and before its first physics step, a RagdollPuppet calls `initialize` on
// the initializer its `initializationConfig` names (or, with none named, on
// the first enabled one on its own object). The game derives its
// initialisation configs from this (they may switch the mode, the weights, or
// start routines on the puppet).
#include "engine/core/Behaviour.h"

namespace engine {

class RagdollPuppet;

class PuppetInitializer : public Behaviour {
 public:
  virtual void initialize(RagdollPuppet& puppet) = 0;
};

}  // namespace engine
