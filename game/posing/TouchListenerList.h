#pragma once
// The listener lists of the touch road (the touch source and the touch
// planes). Unlike engine::Event, a listener added twice is called twice, and
// removing takes away its most recently added occurrence: a component that
// subscribes on every activation and unsubscribes on every deactivation keeps
// its place at the end of the list, as the arbitration order relies on.
// A notification goes to the listeners registered when it began.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Event.h"

namespace vandoly {

template <typename... Args>
class TouchListenerList {
 public:
  using Function = std::function<void(Args...)>;

  void add(engine::ListenerKey key, Function fn) {
    mutableList().push_back({key, std::make_shared<Function>(std::move(fn))});
  }
  // Removing an absent key does nothing.
  void remove(engine::ListenerKey key) {
    if (!list_) return;
    auto found = std::find_if(list_->rbegin(), list_->rend(), [&](const Entry& e) { return e.key == key; });
    if (found == list_->rend()) return;
    const auto index = std::distance(found, list_->rend()) - 1;
    std::vector<Entry>& list = mutableList();
    list.erase(list.begin() + index);
  }

  // obj->method; a virtual method dispatches to the override.
  template <typename T>
  void add(T* obj, void (T::*method)(Args...)) {
    add(key(obj, method), [obj, method](Args... args) { (obj->*method)(args...); });
  }
  template <typename T>
  void remove(T* obj, void (T::*method)(Args...)) {
    remove(key(obj, method));
  }

  size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }

  void invoke(Args... args) const {
    if (!list_) return;
    std::shared_ptr<const std::vector<Entry>> snapshot = list_;
    for (const Entry& e : *snapshot) (*e.fn)(args...);
  }

 private:
  struct Entry {
    engine::ListenerKey key;
    std::shared_ptr<Function> fn;
  };

  template <typename T>
  static engine::ListenerKey key(T* obj, void (T::*method)(Args...)) {
    return engine::Event<Args...>::memberKey(obj, method);
  }

  // Copy on write: only copies when an invoke holds the current list.
  std::vector<Entry>& mutableList() {
    if (!list_) list_ = std::make_shared<std::vector<Entry>>();
    else if (list_.use_count() > 1) list_ = std::make_shared<std::vector<Entry>>(*list_);
    return *list_;
  }

  std::shared_ptr<std::vector<Entry>> list_;
};

}  // namespace vandoly
