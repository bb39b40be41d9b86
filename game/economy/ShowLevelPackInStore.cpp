#include "game/economy/ShowLevelPackInStore.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"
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
  // The mark and the store permission are stored together or not at all.
  engine::Preferences::batch([&] {
    if (showExclamationMark) pack->addExclamationMark();
    pack->markAllowShowingInStore();
  });
}

}  // namespace vandoly
