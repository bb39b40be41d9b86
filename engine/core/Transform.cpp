/*
 * Stores placement relative to the parent and derives world values on demand by climbing the
 * parent chain, so no world value can go stale. World setters go the other way: they convert the
 * value into the parent's space and store the local result. Changes to position, rotation or scale
 * end in placementChanged, which reaches the watcher if one is set. Parent links and sibling order
 * are read from the SceneObject, and reparenting is handed to it.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include <glm/gtc/matrix_transform.hpp>
#include "engine/math/Rotation.h"

namespace engine {
namespace {

// Scale applies first, then rotation, then translation. With no rotation, scale 2 and position
// (10, 0, 0), the point (1, 0, 0) becomes (12, 0, 0).
Mat4 trs(const Vec3& p, const Quat& r, const Vec3& s) {
  return glm::scale(glm::translate(Mat4(1.0f), p) * glm::mat4_cast(r), s);
}

Vec3 multiplyPoint(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1.0f)); }
// A w of 0 drops the matrix's translation, where multiplyPoint's w of 1 keeps it.
Vec3 multiplyVector(const Mat4& m, const Vec3& v) { return Vec3(m * Vec4(v, 0.0f)); }

}  // namespace

void Transform::setLocalRotation(const Quat& q) {
  // Normalised so that rounding from repeated turns does not build up and distort the rotation.
  localRotation_ = glm::normalize(q);
  placementChanged();
}

Vec3 Transform::localEulerAngles() const { return math::toEuler(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& degrees) {
  localRotation_ = math::fromEuler(degrees);
  placementChanged();
}

void Transform::setWatcher(PlacementWatcher* watcher, const Object* lifetimeOf) {
  watcher_ = watcher;
  watcherLifetime_ = watcher && lifetimeOf ? lifetimeOf->lifetime() : std::weak_ptr<const void>();
  // A watcher given without a living owner is dropped here. An empty weak_ptr counts as expired,
  // so this covers a null lifetimeOf too.
  if (!watcher_ || watcherLifetime_.expired()) watcher_ = nullptr;
}

void Transform::tellWatcher() {
  // The watcher may die first (components go in order, the Transform first).
  if (watcherLifetime_.expired()) watcher_ = nullptr;
  else watcher_->placementChanged();
}

Transform* Transform::parent() const {
  SceneObject* p = object().parent();
  return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = trs(localPosition_, localRotation_, localScale_);
  Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// The object's own rotation and scale play no part: its local position is simply a point in the
// parent's space.
Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& pos) {
  Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(pos) : pos;
  placementChanged();
}

Quat Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& q) {
  Transform* p = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left to solve for
  // local.
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
  placementChanged();
}

Vec3 Transform::eulerAngles() const { return math::toEuler(rotation()); }
void Transform::setEulerAngles(const Vec3& degrees) { setRotation(math::fromEuler(degrees)); }

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

// Multiplies axis by axis and ignores rotation, so it can differ from the scale held in
// localToWorldMatrix under rotated parents.
Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::forward() const { return rotation() * kForward; }
Vec3 Transform::right() const { return rotation() * kRight; }
Vec3 Transform::up() const { return rotation() * kUp; }
void Transform::setForward(const Vec3& f) { setRotation(math::lookRotation(f, kUp)); }

// Applies the same scale, rotate, translate order as trs, one level at a time without building
// matrices. The two must agree, because inverseTransformPoint inverts the matrix form.
Vec3 Transform::transformPoint(const Vec3& local) const {
  Vec3 scaled = localScale_ * local;
  Vec3 inParent = localPosition_ + localRotation_ * scaled;
  Transform* p = parent();
  return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  return multiplyPoint(worldToLocalMatrix(), world);
}

Vec3 Transform::transformDirection(const Vec3& local) const { return rotation() * local; }
Vec3 Transform::inverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

Vec3 Transform::transformVector(const Vec3& local) const {
  Vec3 inParent = localRotation_ * (localScale_ * local);
  Transform* p = parent();
  return p ? p->transformVector(inParent) : inParent;
}

Vec3 Transform::inverseTransformVector(const Vec3& world) const {
  return multiplyVector(worldToLocalMatrix(), world);
}

void Transform::translate(const Vec3& v, Space space) {
  // Self turns the offset by the world rotation but does not scale it, so (0, 0, 1) moves one
  // world unit even at scale 2.
  setPosition(position() + (space == Space::Self ? transformDirection(v) : v));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  Quat turn = math::fromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes; on the left, in the other branch,
  // about the world's.
  if (space == Space::Self) setLocalRotation(localRotation_ * turn);
  else setRotation(turn * rotation());
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
  Quat turn = math::angleAxis(degrees, axis);
  if (space == Space::Self) setLocalRotation(localRotation_ * turn);
  else setRotation(turn * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat turn = math::angleAxis(degrees, axis);
  // Swings the offset from the pivot. With the pivot at the origin, a half turn about the y axis
  // takes (1, 0, 0) to (-1, 0, 0), up to rounding.
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Transform::lookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  Vec3 dir = worldTarget - position();
  // A target at this very position gives no direction, so the rotation is left alone.
  if (glm::dot(dir, dir) == 0.0f) return;
  setRotation(math::lookRotation(dir, worldUp));
}

void Transform::lookAt(const Transform& target, const Vec3& worldUp) { lookAt(target.position(), worldUp); }

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // World values must be read before the move, since afterwards they would be computed through the
  // new parent.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossyScale();
  object().setParentObject(newParent ? &newParent->object() : nullptr);
  if (!worldPositionStays) return;
  setPosition(pos);
  setRotation(rot);
  Transform* p = parent();
  Vec3 parentScale = p ? p->lossyScale() : Vec3(1.0f);
  // A world scale of 2 under a parent scale of 4 gives a local 0.5. A zero parent axis cannot be
  // divided out, so the world value is stored as it is.
  for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
  placementChanged();
}

int Transform::childCount() const { return static_cast<int>(object().children().size()); }

Transform* Transform::child(int index) const {
  auto& children = object().children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[static_cast<size_t>(index)]->transform();
}

int Transform::siblingIndex() const {
  SceneObject& self = object();
  if (SceneObject* p = self.parent()) {
    auto& siblings = p->children();
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == &self) return static_cast<int>(i);
  }
  // A root's position comes from its scene; a free object reports 0.
  if (self.scene()) return self.scene()->rootIndex(self);
  return 0;
}

void Transform::setSiblingIndex(int index) {
  SceneObject& self = object();
  if (SceneObject* p = self.parent()) {
    auto& siblings = p->children_;
    int count = static_cast<int>(siblings.size());
    // The index is the final position, counted after removal. Moving A to 2 in A, B, C leaves B,
    // C, and inserting at 2 gives B, C, A.
    index = std::clamp(index, 0, count - 1);
    int current = siblingIndex();
    auto owned = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(owned));
  } else if (self.scene()) {
    self.scene()->moveRoot(self, index);
  }
}

void Transform::setAsFirstSibling() { setSiblingIndex(0); }
// For a child, the oversized index is clamped to the last slot.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

Transform* Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return t;
}

int Transform::depth() const {
  int levels = 0;
  for (const Transform* p = parent(); p; p = p->parent()) ++levels;
  return levels;
}

// Starts at this transform, so a transform counts as a child of itself.
bool Transform::isChildOf(const Transform& possibleParent) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &possibleParent) return true;
  return false;
}

// Takes one name per pass: "a/b" looks for a child "a", then for "b" below it. The first sibling
// with a matching name wins, with no return to later ones if the rest of the path fails. A missing
// name gives null and an empty path gives this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* t = this;
  while (t && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& c : t->object().children())
      if (c->name() == name) {
        next = &c->transform();
        break;
      }
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

}  // namespace engine
