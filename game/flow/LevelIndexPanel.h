#pragma once
// The level-number label: "Level n" for a main level, hidden for special
// levels, pack levels and levels whose completion a pack intercepts. Once
// the level list has looped, n keeps counting (GameManager.levelIndex)
// instead of showing the position in the list.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace vandoly {

class LevelIndexPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  void onStart() override;
};

}  // namespace vandoly
