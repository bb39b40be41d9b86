#pragma once
// A reward earned over the regular levels before a marked level. The level
// list writes its unlock window when it builds.
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/ui/LocalizedTitle.h"
#include "game/ui/ProgressionCircle.h"

namespace vandoly {

class UnlockableItemModel : public engine::Asset {
 public:
  std::string itemId;
  std::string itemDisplayName;
  // 1-based index of the last regular level of the window.
  int levelIndexAtWhichItsUnlocked = 0;
  // Window length, at most 5.
  int numberOfStepsToUnlock = 0;
  engine::Ref<engine::SceneObject> itemTemplate;  // the 3D preview
  engine::Ref<ProgressionCircle> optionalProgressionCircleTemplate;
  LocalizedTitle localizedDisplayName;
  std::vector<std::string> sprites;  // one per step, by name

  const std::string& ItemId() const { return itemId; }
  const std::string& ItemDisplayName() const { return itemDisplayName; }
  engine::SceneObject* ItemTemplate() const { return itemTemplate.get(); }
};

}  // namespace vandoly
