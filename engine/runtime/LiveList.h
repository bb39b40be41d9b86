#pragma once
// The members a module's system walks every frame (sounding sources, busy
// particle systems, solvers). Adding is idempotent. A removal during a walk
// leaves a hole, compacted when the walk ends, so the walk's indices stay
// valid; members added during a walk wait for the next one.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class LiveList {
 public:
  void add(T& item) {
    if (!contains(item)) items_.push_back(&item);
  }

  void remove(T& item) {
    auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end()) return;
    if (walking_ > 0) *it = nullptr;
    else items_.erase(it);
  }

  bool contains(const T& item) const { return std::find(items_.begin(), items_.end(), &item) != items_.end(); }

  template <typename F>
  void forEach(F&& fn) {
    ++walking_;
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
      if (T* item = items_[i]) fn(*item);
    if (--walking_ == 0) std::erase(items_, nullptr);
  }

  // Members in order; null where one left during a walk still running.
  const std::vector<T*>& items() const { return items_; }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
};

}  // namespace engine
