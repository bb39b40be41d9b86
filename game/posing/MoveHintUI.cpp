/*
 * Picks one of two arrows at start by direction, hides the other, and mirrors the chosen one
 * through the signs of its scale. Direction is read only then, so a later change does not turn the
 * arrow.
 */
#include "game/posing/MoveHintUI.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<MoveHintUI, UIManager> registration("MoveHintUI", [](auto& t) {
  t.field("horizontalArrow", &MoveHintUI::horizontalArrow)
      .field("verticalArrow", &MoveHintUI::verticalArrow)
      .field("direction", &MoveHintUI::direction);
});

// Replaces the arrow's local scale outright, so a size authored there is lost; an unset arrow is
// skipped.
void show(engine::SceneObject* arrow, const engine::Vec3& scale) {
  if (!arrow) return;
  arrow->setActive(true);
  arrow->transform().setLocalScale(scale);
}

}  // namespace

void MoveHintUI::onStart() {
  UIManager::onStart();
  const bool horizontal = direction == Direction::Left || direction == Direction::Right;
  if (horizontalArrow) horizontalArrow->setActive(horizontal);
  if (verticalArrow) verticalArrow->setActive(!horizontal);
  switch (direction) {
    case Direction::Left: show(horizontalArrow.get(), {1.0f, 1.0f, 1.0f}); break;
    case Direction::Right: show(horizontalArrow.get(), {-1.0f, 1.0f, 1.0f}); break;
    case Direction::Up: show(verticalArrow.get(), {1.0f, 1.0f, 1.0f}); break;
    // Negating both x and y amounts to a half turn in the plane, not a mirror image.
    case Direction::Down: show(verticalArrow.get(), {-1.0f, -1.0f, 1.0f}); break;
  }
}

}  // namespace vandoly
