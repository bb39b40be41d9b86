/*
 * Collects and filters the providers that a composite combines.
 */
#include "game/timeline/CompositeProgressProvider.h"

#include <vector>

#include "game/common/TransformUtils.h"

namespace vandoly {

void CompositeProgressProvider::onCreate() {
  if (providers.empty()) {
    std::vector<ProgressProvider*> found;
    TransformUtils::findAll<ProgressProvider>(transform(), found, 1, false);
    for (ProgressProvider* p : found) providers.emplace_back(p);
  }
  // Runs for found and editor-filled lists alike; empty references stay in and are skipped when
  // values are read.
  std::erase_if(providers, [this](const engine::Ref<ProgressProvider>& p) {
    return p == this || (p && p->ignoredByParentCompositeProgressProvider);
  });
}

}  // namespace vandoly
