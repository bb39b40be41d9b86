/*
 * Once per frame this turns the settled touches, or the mouse when there are none, into handler
 * calls on scene objects. Each pointer has a PointerEventData record that lasts across frames and
 * carries its press, drag, hover and click-count state. Processing refreshes the record's position
 * and raycast hit, then runs the press, move, drag or release step on it. Handlers may destroy
 * objects, rearrange the hierarchy or call back in here, which is why Refs and repeated checks
 * stand between the steps. Selection is separate state, updated after the pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/CallGuard.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
namespace {

// Two presses of one element this close (real seconds) count as a double click.
constexpr float kMultiClickSeconds = 0.3f;

// Calls every live handler H on `target`, in component order. Handlers may
// change the object's components or destroy it: the walk goes over a
// snapshot and skips whatever died; one that throws is logged, the rest run.
template <typename H>
bool isLiveHandler(const Component& c) {
  // A cross-cast: the handler interfaces are not derived from Component but sit beside it in the
  // behaviour's bases, so only a dynamic_cast can find them.
  return dynamic_cast<const H*>(&c) && c.isActiveAndEnabled();
}

template <typename H, typename F>
bool execute(SceneObject* target, F&& call) {
  if (!target) return false;
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (isLiveHandler<H>(*c)) handlers.emplace_back(c.get());
  for (Ref<Component>& c : handlers)
    if (Component* live = c.get(); live && live->isActiveAndEnabled())
      guardedCall(c, [&] { call(*dynamic_cast<H*>(live)); });
  // True when a live handler was found at the start, even if an earlier one disabled it before its
  // turn.
  return !handlers.empty();
}

template <typename H>
bool hasHandler(const SceneObject& object) {
  const auto& components = object.components();
  return std::any_of(components.begin(), components.end(), [](const auto& c) { return isLiveHandler<H>(*c); });
}

// The first object from `from` up to its root with a live handler H.
template <typename H>
SceneObject* findHandler(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->parent())
    if (hasHandler<H>(*o)) return o;
  return nullptr;
}

// Only the nearest object with a live H hears the event; it does not travel further up. Returns
// that object, or null if there is none.
template <typename H, typename F>
SceneObject* executeHierarchy(SceneObject* from, F&& call) {
  SceneObject* target = findHandler<H>(from);
  execute<H>(target, std::forward<F>(call));
  return target;
}

bool isAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), input_(world.system<InputSystem>()) {
  // The input system was made first, so its hook settles the frame before this one reads it.
  hook_ = world_.addHook(FramePhase::Input, [this] { process(); });
}

// The hook's lambda holds `this`, so it must not outlive the system.
EventSystem::~EventSystem() { world_.removeHook(hook_); }

EventSystem* EventSystem::current() { return World::currentSystem<EventSystem>(); }
EventSystem* EventSystem::existing() { return World::existingSystem<EventSystem>(); }

void EventSystem::addCanvas(Canvas& canvas) { canvases_.add(canvas); }
void EventSystem::removeCanvas(Canvas& canvas) { canvases_.remove(canvas); }

std::vector<UiRaycastHit> EventSystem::raycastAll(Vec2 screenPoint) {
  return raycaster_.raycastAll(canvases_.items(), screenPoint);
}

UiRaycastHit EventSystem::raycast(Vec2 screenPoint) { return raycaster_.raycast(canvases_.items(), screenPoint); }

bool EventSystem::isPointerOverUi(int pointerId) const {
  const PointerEventData* data = pointer(pointerId);
  // pointerEnter is the hit object itself, with or without an enter handler.
  return data && data->pointerEnter.get() != nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

// ---- selection ----

void EventSystem::setSelected(SceneObject* object) {
  if (selected_.get() == object) return;
  Ref<SceneObject> previous = selected_;
  // Changed before any handler runs, so currentSelected() already gives the new object inside
  // onDeselect. That handler may itself call setSelected; the check below then drops this call's
  // select event, as the nested call has sent its own.
  selected_ = object;
  BaseEventData event;
  execute<DeselectHandler>(previous.get(), [&](DeselectHandler& h) { h.onDeselect(event); });
  if (selected_.get() == object) execute<SelectHandler>(object, [&](SelectHandler& h) { h.onSelect(event); });
}

void EventSystem::updateSelected() {
  SceneObject* selected = selected_.get();
  // An inactive object stays selected but hears nothing until it is active again.
  if (!selected || !selected->activeInHierarchy()) return;
  BaseEventData event;
  execute<UpdateSelectedHandler>(selected, [&](UpdateSelectedHandler& h) { h.onUpdateSelected(event); });
}

// ---- the frame ----

void EventSystem::process() {
  if (!enabled) return;
  if (!input_.touches().empty())
    processTouches();
  else if (input_.hasMouseDevice())
    processMouse();
  updateSelected();
}

void EventSystem::processTouches() {
  // A copy: handlers may script more input, which lands next frame anyway.
  // Copied into a kept buffer, which has room for the fingers after the
  // first frames.
  touches_ = input_.touches();
  for (const Touch& touch : touches_) {
    // Creates the record on a finger's first touch. References into a std::map stay valid when
    // other entries are added, so `data` can be passed through the handlers.
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    // Cast per finger inside the loop, so a later finger sees what the handlers of an earlier one
    // changed.
    data.pointerCurrentRaycast = raycast(touch.position);
    switch (touch.phase) {
      case TouchPhase::Began:
        // The press clears delta, so the drag step that follows cannot begin a drag in the landing
        // frame.
        processPress(data);
        processMove(data);
        processDrag(data);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // No drag event goes out for the lifting frame, though position and delta already hold its
        // values.
        processRelease(data, true);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        processMove(data);
        processDrag(data);
        break;
    }
  }
}

void EventSystem::processMouse() {
  PointerEventData& data = pointers_[PointerEventData::kMousePointer];
  data.pointerId = PointerEventData::kMousePointer;
  const Vec2 position = input_.deviceMousePosition();
  // Measured from the position stored when the mouse was last processed, so it must be taken
  // before that is overwritten.
  data.delta = position - data.position;
  data.position = position;
  data.pointerCurrentRaycast = raycast(position);
  // Press comes before release, so a button that went down and up within one frame still clicks.
  // After a release pointerDrag is null and processDrag returns at once.
  if (input_.deviceMouseButtonDownThisFrame(0)) processPress(data);
  if (input_.deviceMouseButtonUpThisFrame(0)) processRelease(data, false);
  processMove(data);
  processDrag(data);
}

void EventSystem::processPress(PointerEventData& data) {
  data.eligibleForClick = true;
  data.delta = Vec2(0.0f);
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  SceneObject* hit = data.pointerCurrentRaycast.object.get();
  Ref<SceneObject> hitRef = hit;

  updateEnterExit(data, hit);

  // Pressing anything that is not the selection (or nothing) lets the selection go.
  if (findHandler<SelectHandler>(hitRef.get()) != selected_.get()) setSelected(nullptr);

  SceneObject* press =
      executeHierarchy<PointerDownHandler>(hitRef.get(), [&](PointerDownHandler& h) { h.onPointerDown(data); });
  // Without a down handler the click handler's object takes the press, so that the release can
  // match it.
  if (!press) press = findHandler<PointerClickHandler>(hitRef.get());

  // lastPress is set at release, while clickTime is the time of the press. Presses of one element
  // at 1.0, 1.2 and 1.4 s count 1, 2, 3; a next one at 1.8 s starts again at 1. The count changes
  // after onPointerDown has run, so that handler still sees the previous value.
  const float now = Time::unscaledTime();
  if (press && press == data.lastPress.get() && now - data.clickTime < kMultiClickSeconds)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;

  data.pointerPress = press;
  data.rawPointerPress = hitRef;
  // Looked up apart from the press: a button inside a draggable panel takes the press while the
  // panel becomes the drag target.
  data.pointerDrag = findHandler<DragHandler>(hitRef.get());
  execute<InitializePotentialDragHandler>(
      data.pointerDrag.get(), [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data); });
}

void EventSystem::processMove(PointerEventData& data) {
  updateEnterExit(data, data.pointerCurrentRaycast.object.get());
}

void EventSystem::processDrag(PointerEventData& data) {
  if (!data.pointerDrag) return;
  const bool moving = data.delta != Vec2(0.0f);
  if (!data.dragging) {
    // Squared distances avoid a root: with a threshold of 10, an offset of (6, 8) gives 36 + 64 =
    // 100 and begins the drag, (6, 7) gives 85 and does not. Even with the threshold waived, the
    // pointer must move in this frame.
    const float threshold = static_cast<float>(pixelDragThreshold);
    const bool farEnough =
        !data.useDragThreshold || math::sqrMagnitude(data.position - data.pressPosition) >= threshold * threshold;
    if (!moving || !farEnough) return;
    execute<BeginDragHandler>(data.pointerDrag.get(), [&](BeginDragHandler& h) { h.onBeginDrag(data); });
    data.dragging = true;
  }
  // The begin handler may have destroyed the dragged object.
  if (!data.pointerDrag) return;
  // A drag by another object ends the press early: the pressed object gets its up now and no click
  // later. When both are the same object, press and click stay alive.
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    execute<PointerUpHandler>(data.pointerPress.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // In the frame a drag begins, this follows onBeginDrag directly.
  if (moving) execute<DragHandler>(data.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(data); });
}

void EventSystem::processRelease(PointerEventData& data, bool exitAfterwards) {
  Ref<SceneObject> hit = data.pointerCurrentRaycast.object;
  Ref<SceneObject> press = data.pointerPress;
  execute<PointerUpHandler>(press.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });

  // Searched from the object now under the pointer, so letting go over a button's child still
  // clicks the button. A press taken by a child's own down handler does not match a click handler
  // on its parent.
  SceneObject* clickHandler = findHandler<PointerClickHandler>(hit.get());
  if (press && press.get() == clickHandler && data.eligibleForClick)
    execute<PointerClickHandler>(press.get(), [&](PointerClickHandler& h) { h.onPointerClick(data); });
  else if (data.pointerDrag && data.dragging)
    executeHierarchy<DropHandler>(hit.get(), [&](DropHandler& h) { h.onDrop(data); });

  data.eligibleForClick = false;
  data.lastPress = press;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  // pointerDrag and dragging are cleared only after this, so drop and end-drag handlers can still
  // read them; drop comes first.
  if (data.pointerDrag && data.dragging)
    execute<EndDragHandler>(data.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(data); });
  data.dragging = false;
  data.pointerDrag = nullptr;
  if (exitAfterwards) updateEnterExit(data, nullptr);
}

void EventSystem::updateEnterExit(PointerEventData& data, SceneObject* newEnter) {
  Ref<SceneObject> target = newEnter;
  // Nothing to compare: the pointer left everything, entered from nowhere, or its old target was
  // destroyed. All hovered objects get their exit, from a swapped-out list that handlers cannot
  // disturb.
  if (!target || !data.pointerEnter) {
    std::vector<Ref<SceneObject>> leaving;
    leaving.swap(data.hovered);
    for (Ref<SceneObject>& o : leaving)
      execute<PointerExitHandler>(o.get(), [&](PointerExitHandler& h) { h.onPointerExit(data); });
    data.pointerEnter = nullptr;
    if (!target) return;
  }
  if (data.pointerEnter.get() == target.get()) return;

  // Leave what is not above the new target, innermost first; enter what is new.
  SceneObject* common = data.pointerEnter.get();
  while (common && !isAncestorOrSelf(common, target.get())) common = common->parent();
  // Moving from one button to its sibling in a panel exits the first and enters the second; the
  // panel, their common ancestor, hears neither.
  for (SceneObject* o = data.pointerEnter.get(); o && o != common; o = o->parent()) {
    Ref<SceneObject> leaving = o;
    auto& h = data.hovered;
    h.erase(std::remove_if(h.begin(), h.end(), [&](const Ref<SceneObject>& x) { return x.get() == o; }), h.end());
    execute<PointerExitHandler>(o, [&](PointerExitHandler& handler) { handler.onPointerExit(data); });
    // If the exit handler destroyed the object, its parent can no longer be read.
    if (!leaving) break;
  }
  data.pointerEnter = target;
  // The chain is collected before any call, since an enter handler may reparent or destroy part of
  // it.
  std::vector<Ref<SceneObject>> entering;
  for (SceneObject* o = target.get(); o && o != common; o = o->parent()) entering.emplace_back(o);
  for (Ref<SceneObject>& o : entering) {
    data.hovered.push_back(o);
    execute<PointerEnterHandler>(o.get(), [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
  }
}

}  // namespace engine
