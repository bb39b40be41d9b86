#pragma once
// The love-poses pack, advertised by LovePoseLevel in the main sequence. It
// starts on the editor's list; the two switches move it to the regular or
// the mild list and remember the choice under "shouldUseMildLovePoses"
// (-1 never set, 1 mild, 0 regular).
#include "engine/core/Ref.h"
#include "game/economy/TernarySpecialLevelPackManager.h"

namespace vandoly {

class LovePosesLevelPackManager : public TernarySpecialLevelPackManager {
 public:
  static constexpr const char* SHOULD_USE_MILD_LOVE_POSES_CONFIG = "shouldUseMildLovePoses";
  inline static engine::Ref<LovePosesLevelPackManager> Instance;

  engine::Ref<LevelDefinitionList> regularLevelDefinitionList;
  engine::Ref<LevelDefinitionList> mildAlternateLevelDefinitionList;

  void onActivate() override {
    TernarySpecialLevelPackManager::onActivate();
    Instance = this;
  }

  static bool shouldUseMildLovePoses() { return false; }
  void forceEnableMildLovePoses();
  void cancelMildLovePoses();
};

}  // namespace vandoly
