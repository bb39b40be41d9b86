#pragma once
// What the event system tells a canvas element about one pointer (a finger,
// or the left mouse button) when it calls the element's handlers
// (EventHandlers.h). Positions are screen pixels.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "engine/ui/UiRaycastHit.h"

namespace engine {

class Camera;
class RectTransform;

// Passed to the selection handlers; `used` lets a handler mark it consumed.
struct BaseEventData {
  bool used = false;
};

struct PointerEventData : BaseEventData {
  static constexpr int kMousePointer = -1;

  int pointerId = 0;  // the finger id, or kMousePointer
  Vec2 position{0.0f};
  Vec2 delta{0.0f};          // since the previous frame
  Vec2 pressPosition{0.0f};  // where the pointer went down
  float clickTime = 0.0f;    // real time of the last click
  int clickCount = 0;        // clicks in a row on the same element, 0.3 s apart at most

  UiRaycastHit pointerCurrentRaycast;  // the top-most graphic under the pointer now
  UiRaycastHit pointerPressRaycast;    // ... when it went down

  Ref<SceneObject> pointerEnter;          // the object the pointer is over (the hit graphic's)
  Ref<SceneObject> pointerPress;          // the object that took the press (its down or click handler)
  Ref<SceneObject> rawPointerPress;       // the graphic hit at the press
  Ref<SceneObject> lastPress;             // pointerPress of the previous press
  Ref<SceneObject> pointerDrag;           // the object that handles the drag
  std::vector<Ref<SceneObject>> hovered;  // every object the pointer is inside (the entered chain)

  bool eligibleForClick = false;  // released over the pressed object, not dragged away
  bool dragging = false;
  bool useDragThreshold = true;  // a handler of the potential drag may clear it

  // The camera of the press (or of the current hit); null for screen canvases.
  Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }
};

}  // namespace engine
