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
  if (a.world != b.world) return !a.world;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.world && a.distance != b.distance) return a.distance < b.distance;
  return a.order > b.order;
}

// What one element passes down to its children.
struct Frame {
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

  bool seen() const { return !world_ || camera_; }

  void root(Canvas& canvas) {
    SceneObject& object = canvas.object();
    RectTransform& rect = canvas.rectTransform();
    Frame top;
    top.rect = rect.refresh();
    Transform* parent = object.transform().parent();
    const Mat4 above = parent ? parent->localToWorldMatrix() : Mat4(1.0f);
    top.sortingOrder = canvas.sortingOrder;
    visit(object, &rect, top, above);
  }

 private:
  // Where the view meets the element's plane (its local z = 0), in its
  // local x, y and in the world.
  bool meet(const Mat4& m, Vec2& local, Vec3& world) const {
    const Vec3 ax(m[0]), ay(m[1]), origin(m[3]);
    if (!camera_) {
      const float det = ax.x * ay.y - ay.x * ax.y;
      if (std::fabs(det) < 1e-12f) return false;
      const Vec2 d = point_ - Vec2(origin);
      local = {(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det};
      world = origin + ax * local.x + ay * local.y;
      return true;
    }
    const Vec3 normal = math::cross(ax, ay);
    const float facing = math::dot(normal, ray_.direction);
    if (std::fabs(facing) < 1e-12f) return false;
    const float along = math::dot(normal, origin - ray_.origin) / facing;
    if (along < 0.0f) return false;
    world = ray_.getPoint(along);
    const Vec3 d = world - origin;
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
    Place place;
    place.met = meet(here.world, place.local, place.world);
    if (rect && usesReach() && place.met && outOfReach(*rect, place.local)) return;
    if (rect && !collect(object, rect->parts(), here, place)) return;
    for (auto& child : object.children()) visit(*child, RectTransform::find(*child), here, here.world);
    if (rect && usesReach() && !rect->reach().valid) rebuildReach(object, *rect, here.rect);
  }

  // Where the point lies in one element's plane.
  struct Place {
    bool met = false;
    Vec2 local{0.0f};
    Vec3 world{0.0f};
  };

  // Reaches are kept in the plane of a screen canvas, seen straight on.
  bool usesReach() const { return !camera_; }

  static bool outOfReach(const RectTransform& rect, Vec2 local) {
    const RectTransform::Reach& reach = rect.reach();
    return reach.valid && reach.bounded && (reach.empty || !reach.area.contains(local));
  }

  // Most canvas elements are neither turned nor scaled: then only the
  // translation changes, which is far cheaper than a full product.
  static Mat4 placeIn(const Mat4& above, const Transform& t) {
    const Quat& q = t.localRotation();
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && t.localScale() == Vec3(1.0f)) {
      Mat4 m = above;
      const Vec3& p = t.localPosition();
      m[3] = above[0] * p.x + above[1] * p.y + above[2] * p.z + above[3];
      return m;
    }
    return above * math::trs(t.localPosition(), q, t.localScale());
  }

  // The element's own groups, sorting, masks and graphics; false when a mask
  // cuts off the subtree.
  bool collect(SceneObject& object, const RectTransform::Parts& parts, Frame& here, const Place& place) {
    for (Canvas* nested : parts.canvases)
      if (nested->overrideSorting && !nested->isRootCanvas()) here.sortingOrder = nested->sortingOrder;
    if (!parts.groups.empty()) {
      bool blocks = true, ignoreParents = false;
      for (CanvasGroup* g : parts.groups) {
        blocks = blocks && g->blocksRaycasts;
        ignoreParents = ignoreParents || g->ignoreParentGroups;
      }
      here.blocks = (ignoreParents || here.blocks) && blocks;
    }
    if (!parts.masks.empty() && (!place.met || !here.rect.contains(place.local))) return false;
    if (!place.met || !here.blocks) return true;
    for (Graphic* graphic : parts.graphics) {
      if (!graphic->raycastTarget || !graphic->containsLocalPoint(place.local, here.rect)) continue;
      Candidate c;
      c.hit.object = &object;
      c.hit.graphic = graphic;
      c.hit.canvas = graphic->canvas();
      c.hit.camera = camera_;
      c.hit.screenPosition = point_;
      c.hit.worldPosition = place.world;
      c.world = world_;
      c.sortingOrder = here.sortingOrder;
      if (camera_) c.distance = math::distance(camera_->transform().position(), place.world);
      c.order = order_++;
      found_.push_back(std::move(c));
    }
    return true;
  }

  // The union of the element's padded graphic rectangles and its live
  // children's reaches, each carried into this element's x, y. Stays invalid
  // while a live child's reach is (a mask cut it off on this walk).
  static void rebuildReach(const SceneObject& object, const RectTransform& rect, const Rect& own) {
    Bounds2 bounds;
    bool bounded = true;
    for (const Graphic* graphic : rect.parts().graphics) {
      const Vec4& pad = graphic->raycastPadding;
      const Vec2 lo(own.x + pad.x, own.y + pad.y), hi(own.xMax() - pad.z, own.yMax() - pad.w);
      if (lo.x <= hi.x && lo.y <= hi.y) bounds.add(lo, hi);
    }
    for (auto& child : object.children()) {
      if (!child->activeSelf()) continue;
      const RectTransform* below = RectTransform::find(*child);
      if (!below) {
        bounded = false;
        continue;
      }
      const RectTransform::Reach& r = below->reach();
      if (!r.valid) return;
      const Transform& t = child->transform();
      const Quat& q = t.localRotation();
      if (!r.bounded || q.x != 0.0f || q.y != 0.0f) bounded = false;
      else if (!r.empty) bounds.addPlaced(r.area, t);
    }
    RectTransform::Reach& reach = rect.reach();
    reach.valid = true;
    reach.bounded = bounded;
    reach.empty = bounds.empty;
    if (!bounds.empty) {
      // The hit test meets each plane on its own: leave room for rounding.
      const Vec2 slack = Vec2(0.01f) + (glm::abs(bounds.lo) + glm::abs(bounds.hi)) * 1e-5f;
      reach.area = Rect::fromMinMax(bounds.lo - slack, bounds.hi + slack);
    }
  }

  // A growing box in one element's x, y.
  struct Bounds2 {
    bool empty = true;
    Vec2 lo{0.0f}, hi{0.0f};

    void add(Vec2 a, Vec2 b) {
      lo = empty ? a : math::min(lo, a);
      hi = empty ? b : math::max(hi, b);
      empty = false;
    }
    // A child's rectangle, turned about z, scaled and moved by its Transform.
    void addPlaced(const Rect& area, const Transform& t) {
      const Vec3 ax = t.localRotation() * Vec3(t.localScale().x, 0.0f, 0.0f);
      const Vec3 ay = t.localRotation() * Vec3(0.0f, t.localScale().y, 0.0f);
      const Vec2 origin(t.localPosition());
      for (int k = 0; k < 4; ++k) {
        const float x = (k & 1) ? area.xMax() : area.x, y = (k & 2) ? area.yMax() : area.y;
        const Vec2 corner = origin + Vec2(ax) * x + Vec2(ay) * y;
        add(corner, corner);
      }
    }
  };

  Vec2 point_;
  Camera* camera_ = nullptr;
  bool world_ = false;
  Ray ray_;
  std::vector<Candidate>& found_;
  int& order_;
};

}  // namespace

struct UiRaycaster::Buffers {
  struct Root {
    std::vector<int> path;
    Canvas* canvas = nullptr;
  };
  std::vector<Root> roots;  // the first `rootCount` in use; the rest keep their room
  size_t rootCount = 0;
  std::vector<Candidate> found;
};

UiRaycaster::UiRaycaster() : buffers_(std::make_unique<Buffers>()) {}
UiRaycaster::~UiRaycaster() = default;

void UiRaycaster::collect(const std::vector<Canvas*>& canvases, Vec2 screenPoint) {
  Buffers& b = *buffers_;
  b.rootCount = 0;
  for (Canvas* canvas : canvases)
    if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
      if (b.rootCount == b.roots.size()) b.roots.emplace_back();
      Buffers::Root& root = b.roots[b.rootCount++];
      hierarchyPath(canvas->object(), root.path);
      root.canvas = canvas;
    }
  const auto used = b.roots.begin() + static_cast<std::ptrdiff_t>(b.rootCount);
  std::sort(b.roots.begin(), used, [](const auto& x, const auto& y) { return x.path < y.path; });

  b.found.clear();
  int order = 0;
  for (auto it = b.roots.begin(); it != used; ++it) {
    Walk walk(screenPoint, *it->canvas, b.found, order);
    if (walk.seen()) walk.root(*it->canvas);
  }
}

std::vector<UiRaycastHit> UiRaycaster::raycastAll(const std::vector<Canvas*>& canvases, Vec2 screenPoint) {
  collect(canvases, screenPoint);
  std::vector<Candidate>& found = buffers_->found;
  std::stable_sort(found.begin(), found.end(), drawnAbove);
  std::vector<UiRaycastHit> hits;
  hits.reserve(found.size());
  for (Candidate& c : found) hits.push_back(std::move(c.hit));
  return hits;
}

UiRaycastHit UiRaycaster::raycast(const std::vector<Canvas*>& canvases, Vec2 screenPoint) {
  collect(canvases, screenPoint);
  // What a stable sort would put first: above every other, the earliest of equals.
  Candidate* top = nullptr;
  for (Candidate& c : buffers_->found)
    if (!top || drawnAbove(c, *top)) top = &c;
  return top ? std::move(top->hit) : UiRaycastHit{};
}

}  // namespace engine
