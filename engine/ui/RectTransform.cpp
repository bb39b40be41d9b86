/*
 * Computes an element's rectangle and local position from its anchors, pivot, size and parent
 * rectangle, lazily and with a cache. refresh() climbs to the ancestors first and then lays out
 * this element, while refreshTree() also carries the result down to the children. The Transform's
 * local position is shared with outside code, so writtenLocal_ remembers the last value written
 * here and any difference is taken into anchored_. Changes to layout inputs must clear
 * layoutFresh_, or the cached rectangle is returned.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& RectTransform::of(SceneObject& object) {
  if (auto* existing = find(object)) return *existing;
  return *object.addComponent<RectTransform>();
}

// Tries the second component slot first and falls back to a full search, so a RectTransform in
// another slot is still found.
RectTransform* RectTransform::find(const SceneObject& object) {
  const auto& components = object.components();
  // Exact type: the class is final, and this is far cheaper than a cast.
  if (components.size() > 1) {
    // Bound first: typeid of a call expression would evaluate it (clang warns).
    Component& second = *components[1];
    if (typeid(second) == typeid(RectTransform)) return static_cast<RectTransform*>(&second);
  }
  return object.getComponent<RectTransform>();
}

void RectTransform::setDrivingCanvas(Canvas* canvas) {
  drivingCanvas_ = canvas;
  driven_ = canvas != nullptr;
  layoutFresh_ = false;
}

void RectTransform::invalidateReach() const {
  reach_.valid = false;
  // An invalid ancestor has had its own ancestors invalidated already.
  for (SceneObject* o = object().parent(); o; o = o->parent())
    if (RectTransform* above = find(*o)) {
      if (!above->reach_.valid) break;
      above->reach_.valid = false;
    }
}

// ---- layout ----

Rect RectTransform::parentRect() const {
  // Goes up through refresh(), so ancestors are laid out before their rectangle is used. Without a
  // parent, or with one that has no RectTransform, the parent rectangle is empty.
  SceneObject* parent = object().parent();
  if (!parent) return {};
  auto* parentRect = find(*parent);
  return parentRect ? parentRect->refresh() : Rect();
}

// The result is relative to the pivot, which is the local origin. In an 800x600 parent with
// anchors (0,0) to (1,1), sizeDelta (-20,-20) and a centred pivot, the size is 780x580 and the
// corner (-390,-290).
Rect RectTransform::rectFor(const Rect& parent) const {
  const Vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's space that anchored_ is measured from: the pivot's share of the way
// between the two anchors.
Vec2 RectTransform::anchorReference(const Rect& parent) const {
  return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vec2 RectTransform::localXY() const {
  const Vec3& p = transform().localPosition();
  return {p.x, p.y};
}

void RectTransform::writeLocalXY(Vec2 xy) const {
  const Vec3& p = transform().localPosition();
  if (Vec2(p.x, p.y) != xy) transform().setLocalPosition({xy.x, xy.y, p.z});
  writtenLocal_ = xy;
}

// Takes in moves made directly on the Transform: if (10,0) was written and (15,0) is found,
// anchored_.x grows by 5. Before the first layout there is no written value to compare with.
void RectTransform::syncFromTransform() const {
  if (!laidOut_) return;
  const Vec2 now = localXY();
  if (now == writtenLocal_) return;
  anchored_ += now - writtenLocal_;
  writtenLocal_ = now;
}

Rect RectTransform::layoutFrom(const Rect& parent) const {
  // The cached rectangle holds only while the inputs, the parent rectangle and the Transform's
  // position are all unchanged.
  if (layoutFresh_ && parent == layoutParent_ && localXY() == writtenLocal_) return layoutRect_;
  if (!watching_) {
    transform().setWatcher(const_cast<RectTransform*>(this), this);
    watching_ = true;
  }
  if (Canvas* canvas = drivingCanvas_.get();
      canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->isScreenSpace())
    return driveAsRootCanvas(*canvas);
  // Must come before writeLocalXY(), which would otherwise overwrite a move made from outside.
  syncFromTransform();
  const Vec2 reference = anchorReference(parent);
  // On the first layout without an explicit anchored position, the element stays where its
  // Transform already is: local x 50 with reference x 20 gives 30.
  if (!laidOut_ && !anchoredSet_) anchored_ = localXY() - reference;
  laidOut_ = true;
  writeLocalXY(reference + anchored_);
  const Rect own = rectFor(parent);
  if (own != layoutRect_) invalidateReach();
  // A canvas that may drive this element is asked again every time.
  layoutFresh_ = !driven_;
  layoutParent_ = parent;
  layoutRect_ = own;
  return own;
}

// Makes the rectangle cover the screen, overwriting the element's own layout inputs. A 1920x1080
// screen at scale 2 gives a size of 960x540, centred at pixel (960,540).
Rect RectTransform::driveAsRootCanvas(Canvas& canvas) const {
  const float scale = canvas.scaleFactor();
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  anchorMin_ = anchorMax_ = Vec2(0.0f);
  pivot_ = Vec2(0.5f);
  sizeDelta_ = screen / scale;
  anchored_ = Vec2(0.0f);
  anchoredSet_ = true;
  Transform& t = transform();
  t.setPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
  t.setRotation(identityRotation());
  Vec3 parentScale(1.0f);
  if (Transform* p = t.parent()) parentScale = p->lossyScale();
  auto safe = [](float s) { return s == 0.0f ? 1.0f : s; };
  // Divides out the parent's scale so the world scale equals the canvas scale: 2 under a parent of
  // 4 gives 0.5. A zero parent scale counts as 1 to avoid dividing by zero.
  t.setLocalScale({scale / safe(parentScale.x), scale / safe(parentScale.y), scale / safe(parentScale.z)});
  laidOut_ = true;
  // Recorded so the next sync does not mistake this placement for an outside move.
  writtenLocal_ = localXY();
  // Both anchors are equal, so the parent's size has no influence and an empty rectangle will do.
  const Rect own = rectFor(Rect());
  if (own != layoutRect_) invalidateReach();
  layoutRect_ = own;
  return own;
}

Rect RectTransform::refresh() const { return layoutFrom(parentRect()); }

void RectTransform::layoutChildren(const Rect& own) const {
  for (auto& child : object().children())
    if (auto* rt = find(*child)) rt->layoutChildren(rt->layoutFrom(own));
}

void RectTransform::refreshTree() { layoutChildren(refresh()); }

// ---- accessors ----

void RectTransform::setLayoutInput(Vec2& input, Vec2 value) {
  // Settles the layout under the old inputs first, so a pending Transform move or the first-time
  // anchored position is not worked out with the new value.
  refresh();
  input = value;
  layoutFresh_ = false;
  refreshTree();
}

void RectTransform::setAnchorMin(Vec2 anchor) { setLayoutInput(anchorMin_, anchor); }
void RectTransform::setAnchorMax(Vec2 anchor) { setLayoutInput(anchorMax_, anchor); }
void RectTransform::setPivot(Vec2 pivot) { setLayoutInput(pivot_, pivot); }
void RectTransform::setSizeDelta(Vec2 size) { setLayoutInput(sizeDelta_, size); }

Vec2 RectTransform::anchoredPosition() const {
  refresh();
  return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  // Consumes any outside move first; otherwise refresh() would add it on top of the new position.
  syncFromTransform();
  anchored_ = position;
  anchoredSet_ = true;
  layoutFresh_ = false;
  // The children need no new layout, since moving the element does not change its rectangle.
  refresh();
}

Vec3 RectTransform::anchoredPosition3D() const {
  Vec2 xy = anchoredPosition();
  return {xy.x, xy.y, transform().localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vec3 position) {
  const Vec3& p = transform().localPosition();
  transform().setLocalPosition({p.x, p.y, position.z});
  setAnchoredPosition({position.x, position.y});
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

// Moves the lower-left corner and keeps offsetMax. With a centred pivot, a change of 10 shrinks
// sizeDelta by 10 and shifts anchored_ by 5, so the opposite edge stays put.
void RectTransform::setOffsetMin(Vec2 offset) {
  const Vec2 change = offset - offsetMin();
  sizeDelta_ -= change;
  anchored_ += change * (Vec2(1.0f) - pivot_);
  anchoredSet_ = true;
  layoutFresh_ = false;
  refreshTree();
}

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1.0f) - pivot_); }

void RectTransform::setOffsetMax(Vec2 offset) {
  const Vec2 change = offset - offsetMax();
  sizeDelta_ += change;
  anchored_ += change * pivot_;
  anchoredSet_ = true;
  layoutFresh_ = false;
  refreshTree();
}

Rect RectTransform::rect() const { return refresh(); }

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = parentRect();
  const int a = axis == 0 ? 0 : 1;
  Vec2 delta = sizeDelta_;
  // Solves rectFor() for sizeDelta: a width of 500 in an 800 wide parent with anchors 0.25 to 0.75
  // needs 500 - 400 = 100.
  delta[a] = size - parent.size()[a] * (anchorMax_[a] - anchorMin_[a]);
  setSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::localCorners() const {
  const Rect r = refresh();
  return {Vec3(r.x, r.y, 0.0f), Vec3(r.x, r.yMax(), 0.0f), Vec3(r.xMax(), r.yMax(), 0.0f), Vec3(r.xMax(), r.y, 0.0f)};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  // Asking for the corners refreshes the layout, so it must precede reading the matrix that
  // depends on it.
  std::array<Vec3, 4> corners = localCorners();
  const Mat4 toWorld = transform().localToWorldMatrix();
  for (Vec3& c : corners) c = Vec3(toWorld * Vec4(c, 1.0f));
  return corners;
}

namespace {
const TypeRegistration<RectTransform, Component> registration("RectTransform", [](auto& t) {
  t.property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
      .property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
      .property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
      .property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta)
      .property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
});
}  // namespace

}  // namespace engine
