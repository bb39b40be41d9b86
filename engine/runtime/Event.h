#pragma once
// A multicast listener list: add, remove, invoke synchronously in subscription
// order. Changing the list during an invoke takes effect from the next invoke;
// removing a listener that is not there does nothing, so "remove then add"
// never subscribes twice.
//
// Lifetimes: a listener added with an owner object (a member function of an
// Object, or `add(owner, fn)` for a lambda) is bound to the owner. Once the
// owner is destroyed it is never called again, and the next invoke drops it,
// so a subscriber need not unsubscribe before it dies:
//
//   slider.onValueChanged.add(this, &Gauge::show);                    // bound to this
//   touches.add(this, [this](const Touch& t) { lastTouch = t.position; });
//   onQuit.add([] { Preferences::save(); });                          // plain: lives on
//
// Every listener runs guarded (core/CallGuard.h): one that throws is logged
// naming its owner, and the listeners after it still run.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CallGuard.h"
#include "engine/core/Ref.h"

namespace engine {

// Identifies one subscription; also how a member-function listener is removed.
struct ListenerKey {
  const void* owner = nullptr;
  std::uintptr_t tag = 0;
  bool operator==(const ListenerKey&) const = default;
};

template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // Anonymous listener: the returned key removes it.
  ListenerKey add(Function fn) {
    ListenerKey key{this, ++nextTag_};
    addKeyed(key, std::move(fn));
    return key;
  }

  // A listener bound to `owner`: not called once the owner is destroyed. The
  // returned key (carrying the owner) removes it, as does removeOwner(owner).
  ListenerKey add(const Object* owner, Function fn) {
    ListenerKey key{owner, ++nextTag_};
    insert(key, std::move(fn), owner);
    return key;
  }

  // Keyed listener: adding a key already present does nothing, so an owner can
  // subscribe idempotently with (owner, some constant).
  void addKeyed(ListenerKey key, Function fn) { insert(key, std::move(fn), nullptr); }

  // Subscribes obj->method, keyed by the pair, so remove(obj, method) finds it.
  // Bound to obj when it is an Object.
  template <typename T>
  void add(T* obj, void (T::*method)(Args...)) {
    const Object* owner = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) owner = obj;
    insert(memberKey(obj, method), [obj, method](Args... args) { (obj->*method)(args...); }, owner);
  }
  template <typename T>
  void remove(T* obj, void (T::*method)(Args...)) {
    remove(memberKey(obj, method));
  }

  void remove(ListenerKey key) {
    std::erase_if(mutableList(), [&](const Entry& e) { return e.key == key; });
  }

  // Removes every listener added by one owner (keys carrying that owner).
  void removeOwner(const void* owner) {
    std::erase_if(mutableList(), [&](const Entry& e) { return e.key.owner == owner; });
  }

  void clear() { mutableList().clear(); }
  // A listener whose owner died is no longer there.
  bool contains(ListenerKey key) const {
    if (!list_) return false;
    return std::any_of(list_->begin(), list_->end(), [&](const Entry& e) { return e.key == key && !e.ownerDied(); });
  }
  // Counts listeners of dead owners until the next invoke drops them.
  size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }

  void invoke(Args... args) const {
    if (!list_) return;
    bool dropDead = false;
    {
      // The snapshot keeps this invoke's listeners alive and unchanged even if
      // a listener edits the list.
      std::shared_ptr<const std::vector<Entry>> snapshot = list_;
      for (const Entry& e : *snapshot) {
        if (e.ownerDied()) {
          dropDead = true;
          continue;
        }
        guardedCall(e.owner, [&] { e.fn(args...); });
      }
    }
    // Dropped after the walk, once no snapshot of this invoke holds the list.
    if (dropDead) std::erase_if(mutableList(), [](const Entry& e) { return e.ownerDied(); });
  }
  void operator()(Args... args) const { invoke(args...); }

  template <typename T>
  static ListenerKey memberKey(T* obj, void (T::*method)(Args...)) {
    // Member pointers have no portable integer form; hash their bytes.
    std::uintptr_t h = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&method);
    for (size_t i = 0; i < sizeof(method); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return ListenerKey{obj, h};
  }

 private:
  struct Entry {
    ListenerKey key;
    Function fn;
    Ref<const Object> owner;  // empty for a plain listener
    bool bound;
    bool ownerDied() const { return bound && !owner; }
  };

  void insert(ListenerKey key, Function fn, const Object* owner) {
    if (contains(key)) return;
    std::vector<Entry>& list = mutableList();
    // The same key from a dead owner (whose address came back) gives way.
    std::erase_if(list, [&](const Entry& e) { return e.key == key; });
    list.push_back({key, std::move(fn), Ref<const Object>(owner), owner != nullptr});
  }

  // Copy on write: only copies when an invoke holds the current list. Const
  // because an invoke drops the listeners of dead owners.
  std::vector<Entry>& mutableList() const {
    if (!list_) list_ = std::make_shared<std::vector<Entry>>();
    else if (list_.use_count() > 1) list_ = std::make_shared<std::vector<Entry>>(*list_);
    return *list_;
  }

  mutable std::shared_ptr<std::vector<Entry>> list_;
  std::uintptr_t nextTag_ = 0;
};

}  // namespace engine
