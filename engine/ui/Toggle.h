#pragma once
// An on/off switch. A click flips it while interactable; `onValueChanged`
// hears the new state only when the state changes. `graphic` (a check mark)
// is enabled exactly while the toggle is on.
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;
  ListenerList<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Notifies when the state changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void onCreate() override;
  void onPointerClick(PointerEventData& event) override;

 private:
  void showState();
  bool isOn_ = true;
};

}  // namespace engine
