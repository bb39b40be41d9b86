#pragma once
// Gives a composite its member list on activation: the given composite, or
// the one on this object.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/timeline/CompositeProgressProvider.h"

namespace vandoly {

class CompositeProgressProviderChildrenSetter : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ProgressProvider>> progressProviders;
  engine::Ref<CompositeProgressProvider> optionalCompositeProgressProvider;

  void onActivate() override;
};

}  // namespace vandoly
