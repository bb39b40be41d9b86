#pragma once
// A provider combining several others. On creation an empty list becomes
// every active provider on this object and its direct children; an
// editor-filled list is kept. Either way the composite itself and providers
// marked ignoredByParentCompositeProgressProvider are taken out.
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class CompositeProgressProvider : public ProgressProvider {
 public:
  std::vector<engine::Ref<ProgressProvider>> providers;

  void onCreate() override;
  void addProvider(ProgressProvider* provider) { providers.emplace_back(provider); }
  void setProgressProviders(std::vector<engine::Ref<ProgressProvider>> list) { providers = std::move(list); }

 protected:
  // The members' values in list order; destroyed members are skipped.
  template <typename Fn>
  void forEachProgress(const Fn& fn) {
    for (const engine::Ref<ProgressProvider>& p : providers)
      if (p) fn(p->getProgress());
  }
};

}  // namespace vandoly
