#pragma once
// A push button: a click (down and up on it without dragging away) calls
// `onClick` while the button is interactable (Selectable.h); on a button that
// is not interactable the click does nothing.
//
// Content: "onClick": [{"target": "#Screen", "operation": "UIManager.handleAdvanceLevelClick"}]
#include "engine/runtime/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  ListenerList<> onClick;

  // What a click does: calls onClick when interactable.
  void press();

  void onPointerClick(PointerEventData& event) override;
};

}  // namespace engine
