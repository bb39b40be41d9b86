#pragma once
// The level-pack store screen type. Whoever opens the store chooses the pack
// tab it opens on, and may ask it to press the tab's claim button at once.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class UIStore : public UIManager {
 public:
  enum class LevelPackSelection { VIP = 0, Dinos = 1, Goat = 2, Cat = 3, Dog = 4, Story = 5 };

  LevelPackSelection levelPackSelection = LevelPackSelection::VIP;
  bool autoClickClaimButtonOnStart = false;
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::UIStore::LevelPackSelection> {
  using E = vandoly::UIStore::LevelPackSelection;
  static constexpr std::array<std::pair<const char*, E>, 6> names{
      {{"VIP", E::VIP}, {"Dinos", E::Dinos}, {"Goat", E::Goat}, {"Cat", E::Cat}, {"Dog", E::Dog}, {"Story", E::Story}}};
};
}  // namespace engine
