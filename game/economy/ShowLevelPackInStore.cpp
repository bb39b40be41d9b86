#include "game/economy/ShowLevelPackInStore.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/economy/SpecialLevelPackManager.h"

namespace vandoly {

engine::Routine ShowLevelPackInStore::doHandleLevelFinished(Level& /*level*/) {
  co_await engine::nextFrame();
  SpecialLevelPackManager* pack = SpecialLevelPackManager::getLevelPackManager(storeSelection);
  if (!pack) {
    engine::Log::error("ShowLevelPackInStore on \"" + object().name() + "\": no level pack has the store selection " +
                       engine::enumName(storeSelection));
    co_return;
  }
  if (pack->allowShowingInStore) co_return;
  // The mark goes in first: a run stopped between the two saves finds the
  // pack still outside the store and marks it again.
  if (showExclamationMark) pack->addExclamationMark();
  pack->markAllowShowingInStore();
}

}  // namespace vandoly
