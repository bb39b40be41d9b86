#pragma once
// An animated on/off switch on a canvas toggle: the handle slides between its
// off position and the mirrored on position while the background and handle
// colours follow. setValue(on, false) jumps without animating, as a screen
// does when it shows a stored setting.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace vandoly {

class SwitchToggle : public engine::Behaviour {
 public:
  static constexpr float kHandleSeconds = 0.4f;
  static constexpr float kBackgroundSeconds = 0.6f;

  engine::Ref<engine::RectTransform> uiHandleRectTransform;
  engine::Color backgroundActiveColor = engine::Color::white;
  engine::Color handleActiveColor = engine::Color::white;
  // Taken on creation: the image on the handle's parent, the handle's image,
  // their colours and the handle's position (all as when off).
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> handleImage;
  engine::Color backgroundDefaultColor = engine::Color::white;
  engine::Color handleDefaultColor = engine::Color::white;
  engine::Ref<engine::Toggle> toggle;
  engine::Vec2 handlePosition{0.0f};
  bool allowAnimating = true;

  void onCreate() override;
  void onDestroy() override;

  // Notifies the toggle's listeners only when the state changes.
  void setValue(bool on, bool animate);
  void refreshSwitchValue();

 private:
  void handleToggleChanged(bool on);
};

}  // namespace vandoly
