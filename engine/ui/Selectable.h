#pragma once
// Base of the controls a player presses: buttons, toggles, sliders, input
// fields. A control reacts only while it is interactable: `interactable` is
// set, it is live, and no canvas group above it switches interaction off. A
// press on an interactable control selects it (EventSystem.h); a control
// that is not interactable still stops the pointer (its graphic is hit) but
// does nothing.
//
// `targetGraphic` is the graphic that shows the control (default: the
// graphic on its object, found at creation). Headless there are no colour
// transitions: the state is readable instead.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;

  bool isInteractable() const;
  // Selects this control (the event system's current selection).
  void select();

  bool isPointerDown() const { return pointerDown_; }
  bool isPointerInside() const { return pointerInside_; }
  bool isSelected() const { return selected_; }

  RectTransform& rectTransform();

  void onCreate() override;
  void onDeactivate() override;
  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;
  void onPointerEnter(PointerEventData& event) override;
  void onPointerExit(PointerEventData& event) override;
  void onSelect(BaseEventData& event) override;
  void onDeselect(BaseEventData& event) override;

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
};

}  // namespace engine
