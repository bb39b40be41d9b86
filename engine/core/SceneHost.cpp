/*
 * Owns the scenes and drives components through creation, activation, deactivation and
 * destruction. activateTree goes from parent to children, creates each component once and lets
 * refreshLiveness compare shouldBeLive with the stored live_ flag; deactivateTree takes the
 * reverse transition through makeDead. Callbacks can change the tree under a walk, so walks
 * iterate a Snapshot and recheck their root through a Ref. Objects in a scene are queued for
 * destruction on their host, while destroyImmediate goes straight to destroyNow.
 */
#include "engine/core/SceneHost.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/CallGuard.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

SceneHost*& currentHost() {
  static SceneHost* host = nullptr;
  return host;
}

SceneHost* hostOf(const SceneObject& o) { return o.scene() ? &o.scene()->host() : nullptr; }

// A lifecycle callback; what it throws is logged and the walk goes on.
void notify(Component& c, void (Component::*callback)()) {
  guardedCall(Ref<Component>(&c), [&] { (c.*callback)(); });
}

// Callbacks may add, remove or destroy siblings and components, so walks go
// over snapshots and skip whatever died meanwhile. Walks nest (a callback may
// activate another tree), so their snapshots share one stack per type: each
// takes the top and gives it back on leaving, and once the stack has grown a
// walk allocates nothing. Entries are read by index because a nested walk may
// move the stack.
template <typename T>
class Snapshot {
 public:
  template <typename Owners>
  explicit Snapshot(const Owners& items) : base_(stack().size()), count_(items.size()) {
    // If an outer walk holds three entries from base 0, a walk nested in it starts at base 3 and
    // leaves those three alone.
    for (auto& item : items) stack().emplace_back(item.get());
  }
  // Nested walks end before the one that started them, so everything from base_ up belongs to this
  // snapshot. A copy would erase its entries a second time, hence the deleted copy operations.
  ~Snapshot() { stack().erase(stack().begin() + static_cast<std::ptrdiff_t>(base_), stack().end()); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  size_t size() const { return count_; }
  // Null once the entry has died.
  T* operator[](size_t i) const { return stack()[base_ + i].get(); }

 private:
  static std::vector<Ref<T>>& stack() {
    // One stack for each thread, so walks on different threads do not mix their entries.
    thread_local std::vector<Ref<T>> entries;
    return entries;
  }

  size_t base_;
  size_t count_;
};

}  // namespace

SceneHost::SceneHost() : previous_(currentHost()) { currentHost() = this; }

SceneHost::~SceneHost() {
  if (currentHost() == this) currentHost() = previous_;
}

SceneHost* SceneHost::current() { return currentHost(); }

Scene& SceneHost::createScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name, *this));
  Scene& scene = *scenes_.back();
  // The first scene becomes the active one; later scenes do not displace it.
  if (!active_) active_ = &scene;
  return scene;
}

void SceneHost::unloadScene(Scene& scene) {
  for (SceneObject* root : scene.rootObjects())
    if (Ref<SceneObject> alive{root}) destroyNow(*root);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  if (active_ == &scene) active_ = nullptr;
  if (persistent_ == &scene) persistent_ = nullptr;
  // Holding the scene here delays its destruction until the function returns, when scenes_ and
  // active_ are already settled.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  // The next active scene is the earliest remaining one that is not the persistent scene; if there
  // is none, active_ stays null.
  if (!active_)
    for (auto& s : scenes_)
      if (s.get() != persistent_) {
        active_ = s.get();
        break;
      }
}

void SceneHost::unloadAllScenes() {
  while (!scenes_.empty()) unloadScene(*scenes_.back());
}

// The persistent scene comes first when it exists, then the others in order of creation.
std::vector<Scene*> SceneHost::scenes() const {
  std::vector<Scene*> out;
  if (persistent_) out.push_back(persistent_);
  for (auto& s : scenes_)
    if (s.get() != persistent_) out.push_back(s.get());
  return out;
}

// Created on first use. It becomes the active scene only if there was none, because createScene
// fills an empty active_.
Scene& SceneHost::persistentScene() {
  if (!persistent_) {
    Scene* keepActive = active_;
    persistent_ = &createScene("KeepAcrossLoads");
    active_ = keepActive ? keepActive : active_;
  }
  return *persistent_;
}

bool SceneHost::shouldBeLive(const Component& c) {
  return c.object().scene() && c.isActiveAndEnabled();
}

void SceneHost::makeLive(Component& c) {
  // Set before the callback, so an onActivate that leads back to refreshLiveness is compared with
  // the new state and is not activated twice.
  c.live_ = true;
  if (c.isBehaviour()) hostOf(c.object())->behaviourBecameLive(static_cast<Behaviour&>(c));
  notify(c, &Component::onActivate);
}

void SceneHost::makeDead(Component& c) {
  // Cleared first for the same reason, while the host hears of a stopped behaviour only after
  // onDeactivate has run.
  c.live_ = false;
  notify(c, &Component::onDeactivate);
  if (c.isBehaviour()) hostOf(c.object())->behaviourStoppedLive(static_cast<Behaviour&>(c));
}

void SceneHost::refreshLiveness(Component& c) {
  // Components that are not yet created are left alone, which keeps onActivate from running before
  // onCreate.
  if (!c.object().scene() || !c.created_) return;
  bool live = shouldBeLive(c);
  if (live && !c.live_) makeLive(c);
  else if (!live && c.live_) makeDead(c);
}

void SceneHost::activateComponent(Component& c) {
  if (!c.created_) {
    // Set before onCreate, so a nested activation of the same component does not create it again.
    c.created_ = true;
    notify(c, &Component::onCreate);
  }
  if (Ref<Component> alive{&c}) refreshLiveness(c);
}

void SceneHost::activateTree(SceneObject& root) {
  if (!root.scene() || !root.activeInHierarchy()) return;
  Ref<SceneObject> self{&root};
  root.everActivated_ = true;
  Snapshot<Component> components(root.components());
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (!c || !self || !root.activeInHierarchy()) break;
    activateComponent(*c);
  }
  if (!self) return;
  // Taken after the component callbacks, so children that they added are included.
  Snapshot<SceneObject> children(root.children());
  for (size_t i = 0; i < children.size(); ++i) {
    if (!self || !root.activeInHierarchy()) return;
    SceneObject* child = children[i];
    // A child that a callback has moved to another parent is skipped, and one that is switched off
    // keeps its whole subtree inactive.
    if (child && child->parent() == &root && child->activeSelf()) activateTree(*child);
  }
}

void SceneHost::deactivateTree(SceneObject& root) {
  // The tree must already read as inactive. The same test inside the loops ends the walk if a
  // callback switches the tree on again.
  if (!root.scene() || root.activeInHierarchy()) return;
  Ref<SceneObject> self{&root};
  Snapshot<Component> components(root.components());
  for (size_t i = 0; i < components.size(); ++i) {
    if (!self || root.activeInHierarchy()) break;
    Component* c = components[i];
    if (c && c->live_) makeDead(*c);
  }
  if (!self) return;
  // The host is told after the object's own components have gone dead and before its children are
  // visited.
  hostOf(root)->objectDeactivated(root);
  Snapshot<SceneObject> children(root.children());
  for (size_t i = 0; i < children.size(); ++i) {
    if (!self || root.activeInHierarchy()) return;
    SceneObject* child = children[i];
    if (child && child->parent() == &root) deactivateTree(*child);
  }
}

void SceneHost::callOnDestroy(SceneObject& o) {
  Snapshot<Component> components(o.components());
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (!c) continue;
    // Looked up before onDestroy runs, since the callback may change which scene the object is in.
    SceneHost* host = hostOf(o);
    if (c->created_) {
      // Cleared before the callback so that onDestroy runs once for each creation. Components that
      // were not created get no onDestroy.
      c->created_ = false;
      notify(*c, &Component::onDestroy);
    }
    // Reading the snapshot again shows whether the component outlived its own callback.
    if (host && components[i]) host->componentDestroyed(*c);
  }
  Snapshot<SceneObject> children(o.children());
  for (size_t i = 0; i < children.size(); ++i)
    if (SceneObject* child = children[i]) callOnDestroy(*child);
}

void SceneHost::destroyNow(SceneObject& o) {
  Ref<SceneObject> self{&o};
  // Marked first, so a destroy() call on this object from one of its callbacks returns early.
  markPendingDestroy(o);
  if (o.scene() && o.activeInHierarchy()) {
    // Deactivate as if switched off, without touching the object's own switch.
    bool wasActive = o.activeSelf_;
    o.activeSelf_ = false;
    deactivateTree(o);
    if (!self) return;
    o.activeSelf_ = wasActive;
  }
  callOnDestroy(o);
  if (!self) return;
  // An object with a parent or a scene is detached and freed when `owned` goes out of scope.
  std::unique_ptr<SceneObject> owned = o.parent_ || o.scene_ ? o.detach() : nullptr;
  // `owned` is null for a free-standing object the caller owns.
}

void SceneHost::destroyNow(Component& c) {
  if (dynamic_cast<Transform*>(&c))
    throw std::logic_error("Destroying the Transform of " + c.object().name() + " is not allowed; destroy the object");
  Ref<Component> self{&c};
  markPendingDestroy(c);
  if (c.live_) makeDead(c);
  // Each callback may itself destroy this component, so `self` is tested before `c` is used again.
  if (!self) return;
  if (c.created_) {
    c.created_ = false;
    notify(c, &Component::onDestroy);
  }
  if (!self) return;
  SceneObject& o = c.object();
  if (SceneHost* host = hostOf(o)) host->componentDestroyed(c);
  auto& list = o.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  // Erasing the entry frees the component; `c` must not be used after this.
  if (it != list.end()) list.erase(it);
}

void destroy(SceneObject* object, float delaySeconds) {
  if (!object || object->isPendingDestroy()) return;
  // Outside a scene there is no host to queue on, so the object is destroyed at once and the delay
  // is ignored.
  if (SceneHost* host = object->scene() ? &object->scene()->host() : nullptr) host->queueDestroy(*object, delaySeconds);
  else destroyImmediate(object);
}

void destroy(Component* component, float delaySeconds) {
  if (!component || component->isPendingDestroy()) return;
  SceneObject& o = component->object();
  if (o.scene()) o.scene()->host().queueDestroy(*component, delaySeconds);
  else destroyImmediate(component);
}

void destroyImmediate(SceneObject* object) {
  if (object) SceneHost::destroyNow(*object);
}

void destroyImmediate(Component* component) {
  if (component) SceneHost::destroyNow(*component);
}

}  // namespace engine
