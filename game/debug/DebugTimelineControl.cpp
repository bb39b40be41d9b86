/*
 * Looks up the scene's first live step updater anew on each call and switches its autoplay, and
 * moves the language on by one locale.
 */
#include "game/debug/DebugTimelineControl.h"

#include "engine/services/Localization.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

StepTimelineUpdater* DebugTimelineControl::firstActiveUpdater() {
  return TransformUtils::findInScene<StepTimelineUpdater>(5);
}

void DebugTimelineControl::play(bool backwards) {
  if (auto* updater = firstActiveUpdater()) {
    updater->autoplay = true;
    updater->backwards = backwards;
  }
}

void DebugTimelineControl::stop() {
  // Leaves `backwards` as it was; play() sets it again each time.
  if (auto* updater = firstActiveUpdater()) updater->autoplay = false;
}

void DebugTimelineControl::selectNextLocale() {
  auto& localization = engine::Localization::current();
  const engine::Locale* selected = localization.selectedLocale();
  if (!selected) return;
  const auto& locales = localization.availableLocales();
  for (size_t i = 0; i < locales.size(); ++i) {
    if (locales[i].name != selected->name) continue;
    // With three locales, index 2 gives (2 + 1) % 3 = 0, the first one; a single locale selects
    // itself.
    localization.selectLocale(locales[(i + 1) % locales.size()].code);
    return;
  }
}

}  // namespace vandoly
