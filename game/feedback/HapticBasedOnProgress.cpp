/*
 * On activation it takes the ProgressProvider from its own object's components into source and
 * then disables itself; nothing in this class reads source afterwards.
 */
#include "game/feedback/HapticBasedOnProgress.h"

#include "engine/core/TypeRegistry.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<HapticBasedOnProgress, engine::Behaviour> registration(
    "HapticBasedOnProgress", [](auto& t) {
      t.field("hapticLastProgressHitSnapshot", &HapticBasedOnProgress::hapticLastProgressHitSnapshot);
    });

}  // namespace

void HapticBasedOnProgress::onActivate() {
  source = getComponent<ProgressProvider>();
  setEnabled(false);
}

}  // namespace vandoly
