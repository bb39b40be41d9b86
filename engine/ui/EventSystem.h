#pragma once
// Routes pointers to canvas elements, once per frame in FramePhase::Input,
// right after the input system has settled the frame's touches (InputSystem.h).
//
// Pointers: every finger of Input::touches(); without any finger, the left
// button of a real mouse (simulated mouse presses are not read twice).
//
// Hit test: the live graphics with `raycastTarget` under a live canvas whose
// rectangle (shrunk by its padding) holds the point (Graphic::hitTest), minus
// those below a canvas group that does not block raycasts and those outside
// a live Mask above them. The top-most one wins: overlay canvases above the
// others, then the higher sorting order (Canvas.h), then the later in the
// hierarchy.
//
// Each event goes to the first object, from the hit graphic's object up to
// its root, that has a live handler of that kind (EventHandlers.h):
//   down       pointer lands: enter, then down; the object that took it (or,
//              without a down handler, the click handler's) is pointerPress;
//              the press also selects the nearest Selectable
//   move       enter/exit as the object under the pointer changes; once the
//              pointer is pixelDragThreshold (10 px) from its press, begin
//              drag, then a drag every frame it moves (a drag that starts
//              away from the pressed object takes the click away from it)
//   up         up to pointerPress; click when the pointer is still over the
//              object that took the press; drop and end drag when dragging;
//              exit for a finger (the mouse stays hovering)
// A cancelled finger is released like a lifted one.
//
// Selection: one object at a time; setSelected sends deselect to the old
// and select to the new; the selected object hears onUpdateSelected every
// frame after the pointers.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/runtime/LiveList.h"
#include "engine/runtime/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycastHit.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class Canvas;
class InputSystem;

class EventSystem : public WorldSystem {
 public:
  // Pixels a pointer moves from its press before a drag begins.
  int pixelDragThreshold = 10;
  // Off: no pointer events at all (selection updates too).
  bool enabled = true;

  explicit EventSystem(World& world);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The current World's system, made on first use; null outside any World.
  static EventSystem* current();
  // Only when it already exists (for removals during shutdown).
  static EventSystem* existing();

  SceneObject* currentSelected() const { return selected_.get(); }
  void setSelected(SceneObject* object);

  // Every graphic under the point, top-most first.
  std::vector<UiRaycastHit> raycastAll(Vec2 screenPoint);
  UiRaycastHit raycast(Vec2 screenPoint);
  // A live pointer of this id (finger id, or PointerEventData::kMousePointer)
  // is over a canvas element.
  bool isPointerOverUi(int pointerId = PointerEventData::kMousePointer) const;
  // The pointer's data while it is down or hovering, else null.
  const PointerEventData* pointer(int pointerId) const;

  // Canvases register themselves while live.
  const std::vector<Canvas*>& canvases() const { return canvases_.items(); }
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);

 private:
  void process();
  void processTouches();
  void processMouse();
  void processPress(PointerEventData& data);
  void processMove(PointerEventData& data);
  void processDrag(PointerEventData& data);
  void processRelease(PointerEventData& data, bool exitAfterwards);
  void updateEnterExit(PointerEventData& data, SceneObject* newEnter);
  void updateSelected();

  World& world_;
  InputSystem& input_;
  int hook_ = 0;
  LiveList<Canvas> canvases_;
  UiRaycaster raycaster_;
  std::map<int, PointerEventData> pointers_;
  std::vector<Touch> touches_;  // this frame's, as processTouches walks them
  Ref<SceneObject> selected_;
};

}  // namespace engine
