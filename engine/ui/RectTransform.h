#pragma once
// The 2D layout of a canvas element: a rectangle placed relative to its
// parent's rectangle by anchors, a pivot, an anchored position and a size.
// It sits beside the object's Transform (which stays the first component)
// and writes the Transform's local x and y; rotation, scale and z stay the
// Transform's own.
//
// Units are canvas units: on a screen canvas, screen pixels divided by the
// canvas scale factor (Canvas.h). Anchors and the pivot are fractions of a
// rectangle, (0, 0) its lower-left corner and (1, 1) its upper-right one.
//
//   anchorMin, anchorMax  where the element's corners hang on the parent's
//                         rectangle; equal anchors = a fixed-size element
//                         (default both (0.5, 0.5), the parent's centre)
//   pivot                 the point of the own rectangle that the Transform's
//                         position is (default (0.5, 0.5))
//   anchoredPosition      the pivot's offset from the anchor reference point
//                         (the point between the anchors that the pivot
//                         picks); default (0, 0)
//   sizeDelta             the size beyond the anchors' span; the size itself
//                         when the anchors are equal (default (100, 100))
//   offsetMin / offsetMax the lower-left / upper-right corner's offset from
//                         its anchor; setting one moves only that corner
//   rect                  the own rectangle in its local space, relative to
//                         the pivot (so its position is -pivot * size)
//
// The parent's rectangle is its RectTransform's rect; an object without one
// counts as an empty rectangle at its origin. A root screen canvas drives its
// own RectTransform: the screen size over the scale factor, centred on the
// screen, so canvas world space is screen pixels (Canvas.h).
//
// The Transform and the layout stay in step both ways: moving the Transform
// (a tween of its position, a reparent) moves the anchored position by the
// same amount, and a change of the parent's rectangle (its size, the screen
// size, the canvas scaler) moves the element so that its anchored position
// holds. The layout is brought up to date whenever it is read or set, and by
// the event system's hit test on its way down (what it skips is up to date
// already: any change there would have invalidated its reach). Until an anchored position is set,
// the first layout takes it from where the Transform already is.
//
// Cost: the layout is a cache. Laying an element out again against the same
// parent rectangle, with its own inputs and its Transform's x, y unchanged,
// only compares them. The element also keeps its hit-test reach (see
// `Reach`), which its Transform, its object's switch, reparenting and its
// graphics invalidate up the hierarchy.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

class RectTransform final : public Component, public PlacementWatcher {
 public:
  // The RectTransform of an object, added when missing.
  static RectTransform& of(SceneObject& object);
  static RectTransform& of(Component& component) { return of(component.object()); }
  // The RectTransform of an object, or null; cheap for a canvas element,
  // whose RectTransform comes right after its Transform.
  static RectTransform* find(const SceneObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 anchor);
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 anchor);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 size);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);
  // The same as a 3D point: z is the Transform's local z.
  Vec3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vec3 position);

  Vec2 offsetMin() const;
  void setOffsetMin(Vec2 offset);
  Vec2 offsetMax() const;
  void setOffsetMax(Vec2 offset);

  // The own rectangle, local to the pivot.
  Rect rect() const;
  // Sets the width (axis 0) or height (axis 1) the rectangle has with the
  // current anchors.
  void setSizeWithCurrentAnchors(int axis, float size);

  // Lower-left, upper-left, upper-right, lower-right, in the Transform's
  // local space, respectively in world space.
  std::array<Vec3, 4> localCorners() const;
  std::array<Vec3, 4> worldCorners() const;

  // Brings this element's layout and its ancestors' up to date and returns its
  // rectangle. Cheap when nothing changed; safe to call any time. (The
  // layout is a cache of the Transform's place, so reading it is const.)
  Rect refresh() const;
  // Lays out this element and every element below it. Setters do this.
  void refreshTree();

  // The root screen canvas on this object that drives the layout, if any.
  void setDrivingCanvas(Canvas* canvas);

  // The live canvas parts on this object, in the order they went live. The
  // parts add and remove themselves; the event system's hit test walks the
  // canvases through these instead of searching components.
  struct Parts {
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<Mask*> masks;
    std::vector<Canvas*> canvases;
  };
  const Parts& parts() const { return parts_; }
  template <typename T>
  static void addPart(std::vector<T*>& list, T* part) {
    if (std::find(list.begin(), list.end(), part) == list.end()) list.push_back(part);
  }
  template <typename T>
  static void removePart(std::vector<T*>& list, T* part) {
    std::erase(list, part);
  }
  Parts& mutableParts() { return parts_; }

  // Lays out this element against its parent's rectangle (the parent
  // already up to date) and returns its own: one step of a walk down a
  // canvas tree.
  Rect layoutUnder(const Rect& parent) const { return layoutFrom(parent); }

  // Where a point can hit this element or anything below it, in its local
  // x, y: the union of its graphics' padded rectangles and its live
  // children's reaches, kept by the hit test (UiRaycaster.h). Unbounded when
  // something below cannot be bounded (an object without a RectTransform, an
  // element turned out of its parent's plane). Not valid until the hit test
  // has rebuilt it; any change that could widen it invalidates it and its
  // ancestors'.
  struct Reach {
    Rect area;
    bool valid = false;
    bool bounded = true;
    bool empty = true;
  };
  Reach& reach() const { return reach_; }
  // Marks this element's reach and its ancestors' for rebuilding.
  void invalidateReach() const;
  void placementChanged() override { invalidateReach(); }
  // Coming or going changes what the parents' reaches must cover.
  void onActivate() override { invalidateReach(); }
  void onDestroy() override { invalidateReach(); }

 private:
  // The parent's rectangle, laid out; an empty one without a parent RectTransform.
  Rect parentRect() const;
  Rect rectFor(const Rect& parent) const;
  Vec2 anchorReference(const Rect& parent) const;
  // Takes over moves of the Transform made since the last layout.
  void syncFromTransform() const;
  // Places the Transform for this parent rectangle; returns the own rect.
  Rect layoutFrom(const Rect& parent) const;
  Rect driveAsRootCanvas(Canvas& canvas) const;
  void layoutChildren(const Rect& own) const;
  Vec2 localXY() const;
  void writeLocalXY(Vec2 xy) const;
  // Sets one input of the layout (anchor, pivot, size) after settling the
  // layout it had, then lays out the subtree anew.
  void setLayoutInput(Vec2& input, Vec2 value);

  // A root screen canvas overwrites these four, hence mutable.
  mutable Vec2 anchorMin_{0.5f, 0.5f};
  mutable Vec2 anchorMax_{0.5f, 0.5f};
  mutable Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 sizeDelta_{100.0f, 100.0f};
  mutable Vec2 anchored_{0.0f, 0.0f};
  mutable bool anchoredSet_ = false;  // false: the first layout adopts the Transform's place
  mutable bool laidOut_ = false;
  mutable Vec2 writtenLocal_{0.0f, 0.0f};  // the local x, y the last layout wrote
  // The last layout, good while `layoutFresh_`: setters clear it.
  mutable bool layoutFresh_ = false;
  mutable Rect layoutParent_;
  mutable Rect layoutRect_;
  mutable bool watching_ = false;  // registered with the Transform
  mutable Reach reach_;
  Ref<Canvas> drivingCanvas_;
  bool driven_ = false;  // a canvas was given: it may drive the layout
  Parts parts_;
};

}  // namespace engine
