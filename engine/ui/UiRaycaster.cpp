/*
 * Gathers hits by walking each root canvas depth-first, then sorts them. Walk passes a Frame from
 * parent to child; at each element, collect updates it and tests the graphics, using meet to find
 * where the view crosses the element's plane. The candidate list and the order counter are shared
 * by all walks of one query, so draw order continues from one canvas to the next.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Candidate {
  UiRaycastHit hit;
  bool world = false;  // on a world canvas: drawn under every screen canvas
  int sortingOrder = 0;
  float distance = 0.0f;  // from the camera, world canvases only
  int order = 0;          // draw order: later is on top
};

// Top-most first.
bool drawnAbove(const Candidate& a, const Candidate& b) {
  // The keys apply strictly in turn: a screen hit with sorting order 0 is above a world hit with
  // 5, and between world hits distance counts only when the sorting orders are equal.
  if (a.world != b.world) return !a.world;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.world && a.distance != b.distance) return a.distance < b.distance;
  return a.order > b.order;
}

// What one element passes down to its children.
struct Frame {
  // Each element works on its own copy, so what it changes reaches its descendants but not its
  // siblings.
  Mat4 world{1.0f};
  Rect rect;
  bool blocks = true;
  int sortingOrder = 0;
};

// One hit test: the point, how it is seen, and what was found.
class Walk {
 public:
  Walk(Vec2 point, Canvas& root, std::vector<Candidate>& found, int& order)
      : point_(point), found_(found), order_(order) {
    camera_ = root.eventCamera();
    world_ = !root.isScreenSpace();
    if (camera_) ray_ = camera_->screenPointToRay({point.x, point.y, 0.0f});
  }

  // A world canvas without a camera cannot be hit. Check this before calling root, since meet
  // would otherwise treat it as a screen canvas.
  bool seen() const { return !world_ || camera_; }

  void root(Canvas& canvas) {
    SceneObject& object = canvas.object();
    RectTransform& rect = canvas.rectTransform();
    Frame top;
    top.rect = rect.refresh();
    Transform* parent = object.transform().parent();
    // Only the ancestors' matrix belongs here, because visit multiplies in the canvas's own
    // transform.
    const Mat4 above = parent ? parent->localToWorldMatrix() : Mat4(1.0f);
    top.sortingOrder = canvas.sortingOrder;
    visit(object, &rect, top, above);
  }

 private:
  // Where the view meets the element's plane (its local z = 0), in its
  // local x, y and in the world.
  bool meet(const Mat4& m, Vec2& local, Vec3& world) const {
    // The matrix columns are the element's x and y axes and its origin, in world space.
    const Vec3 ax(m[0]), ay(m[1]), origin(m[3]);
    if (!camera_) {
      // Without a camera the view runs along z, so two equations in x and y give the local point.
      // With axes (2, 0) and (0, 2), origin (100, 50) and point (110, 60), det is 4 and local is
      // (5, 5). A det near zero means the element is edge-on or scaled flat.
      const float det = ax.x * ay.y - ay.x * ax.y;
      if (std::fabs(det) < 1e-12f) return false;
      const Vec2 d = point_ - Vec2(origin);
      local = {(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det};
      world = origin + ax * local.x + ay * local.y;
      return true;
    }
    // The normal need not have unit length, since its length cancels out in the division below. A
    // negative result lies behind the ray's origin.
    const Vec3 normal = math::cross(ax, ay);
    const float facing = math::dot(normal, ray_.direction);
    if (std::fabs(facing) < 1e-12f) return false;
    const float along = math::dot(normal, origin - ray_.origin) / facing;
    if (along < 0.0f) return false;
    world = ray_.getPoint(along);
    const Vec3 d = world - origin;
    // Scaling and skew can leave the axes neither unit length nor perpendicular, so their dot
    // products form a 2x2 system. For perpendicular axes b is 0 and the result is simply e / a and
    // f / c.
    const float a = math::dot(ax, ax), b = math::dot(ax, ay), c = math::dot(ay, ay);
    const float det = a * c - b * b;
    if (std::fabs(det) < 1e-12f) return false;
    const float e = math::dot(ax, d), f = math::dot(ay, d);
    local = {(e * c - b * f) / det, (a * f - b * e) / det};
    return true;
  }

  void visit(SceneObject& object, const RectTransform* rect, const Frame& parent, const Mat4& above) {
    if (!object.activeSelf()) return;
    const Transform& t = object.transform();
    Frame here = parent;
    here.rect = rect ? rect->layoutUnder(parent.rect) : Rect();
    here.world = placeIn(above, t);
    if (rect) {
      const RectTransform::Parts& parts = rect->parts();
      if (!collect(object, parts, here)) return;
    }
    // Children come after the parent's own graphics and in sibling order, so they get higher order
    // values and count as on top.
    for (auto& child : object.children()) visit(*child, rectTransformOf(*child), here, here.world);
  }

  // Most canvas elements are neither turned nor scaled: then only the
  // translation changes, which is far cheaper than a full product.
  static Mat4 placeIn(const Mat4& above, const Transform& t) {
    const Quat& q = t.localRotation();
    // For a unit quaternion, zero x, y and z mean no rotation whatever the sign of w. The exact
    // comparison is harmless: a near miss just takes the full product.
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && t.localScale() == Vec3(1.0f)) {
      Mat4 m = above;
      const Vec3& p = t.localPosition();
      m[3] = above[0] * p.x + above[1] * p.y + above[2] * p.z + above[3];
      return m;
    }
    return above * math::trs(t.localPosition(), q, t.localScale());
  }

  // A canvas element's RectTransform comes right after its Transform.
  static const RectTransform* rectTransformOf(const SceneObject& object) {
    const auto& components = object.components();
    // The position is only a shortcut; when the second component is something else, the general
    // lookup decides.
    if (components.size() > 1)
      if (auto* rect = dynamic_cast<const RectTransform*>(components[1].get())) return rect;
    return object.getComponent<RectTransform>();
  }

  // The element's own groups, sorting, masks and graphics; false when a mask
  // cuts off the subtree.
  bool collect(SceneObject& object, const RectTransform::Parts& parts, Frame& here) {
    // Must come before candidates are made, as they copy here.sortingOrder. The root is left out
    // because root() already set its order.
    for (Canvas* nested : parts.canvases)
      if (nested->overrideSorting && !nested->isRootCanvas()) here.sortingOrder = nested->sortingOrder;
    if (!parts.groups.empty()) {
      bool blocks = true, ignoreParents = false;
      for (CanvasGroup* g : parts.groups) {
        blocks = blocks && g->blocksRaycasts;
        ignoreParents = ignoreParents || g->ignoreParentGroups;
      }
      // A group that ignores its parents can turn blocking back on below one that turned it off,
      // but any group here with blocksRaycasts false turns it off regardless.
      here.blocks = (ignoreParents || here.blocks) && blocks;
    }
    // Skips the plane calculation when nothing needs it. A mask is tested even while blocking is
    // off, because a descendant's group may turn blocking on again.
    if (parts.masks.empty() && (parts.graphics.empty() || !here.blocks)) return true;
    Vec2 local;
    Vec3 world;
    const bool met = meet(here.world, local, world);
    if (!parts.masks.empty() && (!met || !here.rect.contains(local))) return false;
    // An element seen edge-on has no hit of its own, yet its children may be turned towards the
    // view, so the walk goes on.
    if (!met || !here.blocks) return true;
    for (Graphic* graphic : parts.graphics) {
      if (!graphic->raycastTarget || !graphic->containsLocalPoint(local, here.rect)) continue;
      Candidate c;
      c.hit.object = &object;
      c.hit.graphic = graphic;
      c.hit.canvas = graphic->canvas();
      c.hit.camera = camera_;
      c.hit.screenPosition = point_;
      c.hit.worldPosition = world;
      c.world = world_;
      c.sortingOrder = here.sortingOrder;
      if (camera_) c.distance = math::distance(camera_->transform().position(), world);
      c.order = order_++;
      found_.push_back(std::move(c));
    }
    return true;
  }

  Vec2 point_;
  Camera* camera_ = nullptr;
  bool world_ = false;
  Ray ray_;
  std::vector<Candidate>& found_;
  int& order_;
};

}  // namespace

std::vector<UiRaycastHit> UiRaycaster::raycastAll(const std::vector<Canvas*>& canvases, Vec2 screenPoint) {
  std::vector<Candidate> found;
  int order = 0;
  for (Canvas* canvas : rootCanvasesInHierarchyOrder(canvases)) {
    Walk walk(screenPoint, *canvas, found, order);
    if (walk.seen()) walk.root(*canvas);
  }
  std::stable_sort(found.begin(), found.end(), drawnAbove);
  std::vector<UiRaycastHit> hits;
  hits.reserve(found.size());
  for (Candidate& c : found) hits.push_back(std::move(c.hit));
  return hits;
}

}  // namespace engine
