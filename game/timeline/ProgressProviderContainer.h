#pragma once
// Marks the object under which generated progress providers live, so that
// other components find the provider through it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class ProgressProviderContainer : public engine::Behaviour {
 public:
  engine::Ref<ProgressProvider> progressProvider;
};

}  // namespace vandoly
