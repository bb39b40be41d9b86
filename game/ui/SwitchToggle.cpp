/*
 * Keeps a switch's handle and colours in step with an engine Toggle, which owns the on/off state.
 * A change of the toggle reaches refreshSwitchValue through onValueChanged; it reads the state
 * back and then either tweens or jumps to the matching look. setValue uses allowAnimating to tell
 * that listener which of the two to do. The off look is captured on creation, so the switch has to
 * be laid out as off.
 */
#include "game/ui/SwitchToggle.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace vandoly {

void SwitchToggle::onCreate() {
  toggle = object().getComponent<engine::Toggle>();
  if (engine::RectTransform* handle = uiHandleRectTransform.get()) {
    handlePosition = handle->anchoredPosition();
    // With a handle set, the images found here replace whatever the two references held; without
    // one the references stay as they were.
    handleImage = handle->object().getComponent<engine::Image>();
    if (engine::Transform* parent = handle->transform().parent())
      backgroundImage = parent->object().getComponent<engine::Image>();
  }
  // The colours are read before the refresh below, which starts to change them.
  if (backgroundImage) backgroundDefaultColor = backgroundImage->color;
  if (handleImage) handleDefaultColor = handleImage->color;
  if (toggle) {
    toggle->onValueChanged.add(this, &SwitchToggle::handleToggleChanged);
    // A toggle that is already on sends no change, so the switch is brought to the on look here.
    // One that is off needs nothing, as the layout shows off already.
    if (toggle->isOn()) refreshSwitchValue();
  }
}

void SwitchToggle::onDestroy() {
  if (toggle) toggle->onValueChanged.remove(this, &SwitchToggle::handleToggleChanged);
}

void SwitchToggle::setValue(bool on, bool animate) {
  // The flag is set before setIsOn because the listener reads it during that call. If the state
  // stays the same no listener runs and the visuals are left alone.
  allowAnimating = animate;
  if (toggle) toggle->setIsOn(on);
  // Goes back to true rather than to its earlier value, so the next change of the toggle animates.
  allowAnimating = true;
}

void SwitchToggle::handleToggleChanged(bool) { refreshSwitchValue(); }

void SwitchToggle::refreshSwitchValue() {
  const bool on = toggle && toggle->isOn();
  // The on position mirrors the off position in both axes: a handle at (-20, 0) when off goes to
  // (20, 0). The handle's anchor therefore has to be the middle of its travel. A missing toggle
  // counts as off.
  const engine::Vec2 target = on ? -handlePosition : handlePosition;
  const engine::Color background = on ? backgroundActiveColor : backgroundDefaultColor;
  const engine::Color handleColor = on ? handleActiveColor : handleDefaultColor;
  engine::RectTransform* handle = uiHandleRectTransform.get();
  // Tweens left from an earlier flip would go on writing the same position and colours and pull
  // the switch back to the old state, after a jump as well. They are looked up by the object they
  // animate.
  for (const engine::Object* animated :
       {static_cast<const engine::Object*>(handle), static_cast<const engine::Object*>(backgroundImage.get()),
        static_cast<const engine::Object*>(handleImage.get())})
    if (animated) engine::Tweens::kill(animated);
  if (!allowAnimating) {
    // A tween of no length would still land a frame late.
    if (handle) handle->setAnchoredPosition(target);
    if (backgroundImage) backgroundImage->color = background;
    if (handleImage) handleImage->color = handleColor;
    return;
  }
  // The handle overshoots a little at both ends. Its move and colour take 0.4 s and the background
  // 0.6 s, so the background settles last.
  if (handle) engine::UiTweens::anchorPos(*handle, target, kHandleSeconds).setEase(engine::Ease::InOutBack);
  if (backgroundImage) engine::UiTweens::color(*backgroundImage, background, kBackgroundSeconds);
  if (handleImage) engine::UiTweens::color(*handleImage, handleColor, kHandleSeconds);
}

namespace {

const engine::TypeRegistration<SwitchToggle, engine::Behaviour> registration("SwitchToggle", [](auto& t) {
  t.field("uiHandleRectTransform", &SwitchToggle::uiHandleRectTransform)
      .field("backgroundActiveColor", &SwitchToggle::backgroundActiveColor)
      .field("handleActiveColor", &SwitchToggle::handleActiveColor)
      .field("backgroundImage", &SwitchToggle::backgroundImage)
      .field("handleImage", &SwitchToggle::handleImage)
      .field("allowAnimating", &SwitchToggle::allowAnimating);
});

}  // namespace
}  // namespace vandoly
