#pragma once
// The check the four watch-list triggers share: once every listed entry
// (an empty list counts as satisfied) is in the wanted state, mark the
// trigger and call its listeners. A destroyed entry counts as satisfied only
// when `gone` says so.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly::WatchList {

template <typename T, typename Wanted>
void fireOnceWhenAll(const std::vector<engine::Ref<T>>& entries, bool gone, Wanted wanted, bool& triggered,
                     const engine::ListenerList<>& listeners) {
  if (triggered) return;
  for (const engine::Ref<T>& entry : entries)
    if (entry ? !wanted(*entry) : !gone) return;
  triggered = true;
  listeners.invoke();
}

}  // namespace vandoly::WatchList
