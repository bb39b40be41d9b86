#pragma once
// The pointer and selection handlers a canvas behaviour implements to hear
// from the event system (EventSystem.h). A behaviour derives from the ones it
// wants, next to Behaviour:
//
//   class HeldButton : public Behaviour, public PointerDownHandler, public PointerUpHandler {
//     void onPointerDown(PointerEventData&) override { pressed = true; }
//     void onPointerUp(PointerEventData&) override { pressed = false; }
//   };
//
// Only live (active and enabled) behaviours are called. Every handler of the
// kind on the receiving object is called, in component order.
//
// These are one family of one-call interfaces, kept together on purpose.
namespace engine {

struct BaseEventData;
struct PointerEventData;

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  // The pointer came over the object or one of its children (a finger on
  // landing, the mouse on hovering).
  virtual void onPointerEnter(PointerEventData& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& event) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  // Sent to the object that took the press, wherever the pointer is now.
  virtual void onPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  // Down and up on the same object without dragging away.
  virtual void onPointerClick(PointerEventData& event) = 0;
};

class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  // At the press, before any drag; may clear event.useDragThreshold.
  virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // Each frame the pointer moves while dragging.
  virtual void onDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& event) = 0;
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  // A drag ended over this object.
  virtual void onDrop(PointerEventData& event) = 0;
};

class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void onSelect(BaseEventData& event) = 0;
};

class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void onDeselect(BaseEventData& event) = 0;
};

class UpdateSelectedHandler {
 public:
  virtual ~UpdateSelectedHandler() = default;
  // Every frame while the object is selected.
  virtual void onUpdateSelected(BaseEventData& event) = 0;
};

}  // namespace engine
