#pragma once
// A multicast listener list: add, remove, invoke synchronously in subscription
// order. Changing the list during an invoke takes effect from the next invoke;
// removing a listener that is not there does nothing, so "remove then add"
// never subscribes twice.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

  // Keyed listener: adding a key already present does nothing, so an owner can
  // subscribe idempotently with (owner, some constant).
  void addKeyed(ListenerKey key, Function fn) {
    if (contains(key)) return;
    mutableList().push_back({key, std::make_shared<Function>(std::move(fn))});
  }

  // Subscribes obj->method, keyed by the pair, so remove(obj, method) finds it.
  template <typename T>
  void add(T* obj, void (T::*method)(Args...)) {
    addKeyed(memberKey(obj, method), [obj, method](Args... args) { (obj->*method)(args...); });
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
  bool contains(ListenerKey key) const {
    if (!list_) return false;
    return std::any_of(list_->begin(), list_->end(), [&](const Entry& e) { return e.key == key; });
  }
  size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }

  void invoke(Args... args) const {
    if (!list_) return;
    // The snapshot keeps this invoke's listeners alive and unchanged even if a
    // listener edits the list.
    std::shared_ptr<const std::vector<Entry>> snapshot = list_;
    for (const Entry& e : *snapshot) (*e.fn)(args...);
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
    std::shared_ptr<Function> fn;
  };

  // Copy on write: only copies when an invoke holds the current list.
  std::vector<Entry>& mutableList() {
    if (!list_) list_ = std::make_shared<std::vector<Entry>>();
    else if (list_.use_count() > 1) list_ = std::make_shared<std::vector<Entry>>(*list_);
    return *list_;
  }

  std::shared_ptr<std::vector<Entry>> list_;
  std::uintptr_t nextTag_ = 0;
};

}  // namespace engine
