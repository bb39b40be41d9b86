/*
 * State changes pass through setIsOnWithoutNotify, which stores the value and updates the mark;
 * setIsOn adds the check for a real change and the notification.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  // Called last, so a listener that reads isOn or the mark finds the new state.
  onValueChanged.invoke(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showState();
}

void Toggle::showState() {
  if (Graphic* mark = graphic.get()) mark->setEnabled(isOn_);
}

void Toggle::onCreate() {
  Selectable::onCreate();
  showState();
}

void Toggle::onPointerClick(PointerEventData&) {
  if (isInteractable()) setIsOn(!isOn_);
}

namespace {
const TypeRegistration<Toggle, Selectable> registration("Toggle", [](auto& t) {
  // The property uses the silent setter, so writing isOn through it calls no listener.
  t.property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify)
      .field("graphic", &Toggle::graphic)
      .field("onValueChanged", &Toggle::onValueChanged);
});
}  // namespace

}  // namespace engine
