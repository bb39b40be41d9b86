#pragma once
// Several failure behaviours found for one character: each member fails in
// order (one that throws is logged and the others still run), and each hears
// the recovery progress, so a ragdoll member blends back. Added by the lookup
// itself, never collected by it.
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/PlayerFailureBehavior.h"

namespace vandoly {

class CompositePlayerFailureBehavior : public PlayerFailureBehavior {
 public:
  std::vector<engine::Ref<PlayerFailureBehavior>> behaviours;

  void fail(FailureContext& context) override;
  void setRecoverProgress(PlayerCharacter& player, float progress, float recoverDuration) override;
};

}  // namespace vandoly
