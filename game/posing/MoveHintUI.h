#pragma once
// A screen with one direction arrow: the horizontal arrow points left (and,
// mirrored, right), the vertical one up (and, flipped both ways, down).
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class MoveHintUI : public UIManager {
 public:
  enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

  engine::Ref<engine::SceneObject> horizontalArrow;
  engine::Ref<engine::SceneObject> verticalArrow;
  Direction direction = Direction::Left;

  void onStart() override;
};

}  // namespace vandoly

template <>
struct engine::EnumNames<vandoly::MoveHintUI::Direction> {
  using E = vandoly::MoveHintUI::Direction;
  static constexpr std::array<std::pair<const char*, E>, 4> names{
      {{"Left", E::Left}, {"Right", E::Right}, {"Up", E::Up}, {"Down", E::Down}}};
};
